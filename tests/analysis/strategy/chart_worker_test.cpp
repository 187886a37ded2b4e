// The chart worker beside the game: the chart made on its worker and handed to the owner's thread,
// kept for the run, abandoned when another game is wanted, and its failure reported; and the exact
// chart of a game paid by a table of other amounts than the tables' game.

#include "analysis/strategy/chart_worker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "analysis/analysis_stopped.h"
#include "analysis/game_return.h"
#include "analysis/strategy/chart_generator.h"
#include "analysis/strategy/hold_options.h"
#include "pay/pay_table.h"
#include "pay/standard_games.h"
#include "tests/analysis/posted_tasks.h"
#include "tests/analysis/step_gates.h"
#include "tests/control/own_pay_tables.h"

namespace {

const Game& jacks = *findStandardGame(kGameJacksOrBetter);
// Pays other amounts from the rows of Jacks or Better: a casino's 8/5 table at one credit a hand.
const Game jacksAtOneCredit = casino85.gameAt(1);
const Game jacksAtFive = PayTable::standard(jacks.info()).gameAt(kMaxBetPerHand);

// A chart step the test drives: the chart of a game passes its gate first, told apart by the
// pricing game's royal pay. The chart it makes is empty, its chart total that royal pay, so that
// the test can tell which game's chart it holds.
class ScriptedCharts {
public:
    MakeChart make() {
        return [this](const GameTables&, const Game& pricing, std::stop_token stop) {
            m_gates.pass(royalPay(pricing), stop);
            KnownChart made{StrategyChart(pricing, {}), {}};
            made.cost.chartTotal = royalPay(pricing);
            return made;
        };
    }

    static int royalPay(const Game& game) { return game.perCredit(PayClass{0}); }

    void close(const Game& game) { m_gates.close(royalPay(game)); }
    void open(const Game& game) { m_gates.open(royalPay(game)); }
    void fail(const Game& game) { m_gates.fail(royalPay(game)); }
    void awaitStarted(const Game& game, size_t times = 1) {
        m_gates.awaitStarted(royalPay(game), times);
    }
    void awaitStopped(const Game& game) { m_gates.awaitStopped(royalPay(game)); }
    // The royal pay of each chart begun, in order.
    std::vector<int> started() { return m_gates.started(); }

private:
    StepGates<int> m_gates;
};

class ChartWorkerTest : public ::testing::Test {
protected:
    std::shared_ptr<const GameTables> tables = std::make_shared<const GameTables>(jacks, 2);
    PostedTasks owner;
    ScriptedCharts script;
};

TEST_F(ChartWorkerTest, HandsTheChartToTheOwnersThreadAndKeepsItForTheRun) {
    ChartWorker worker(owner.poster(), script.make());
    const std::thread::id ownerThread = std::this_thread::get_id();
    bool told = false;
    worker.setListener([&] {
        EXPECT_EQ(std::this_thread::get_id(), ownerThread);
        told = true;
    });
    worker.want(tables, jacksAtFive);
    EXPECT_EQ(worker.chart(jacksAtFive), nullptr);
    owner.runUntil([&] { return worker.chart(jacksAtFive) != nullptr; });
    EXPECT_TRUE(told);
    EXPECT_EQ(worker.chart(jacksAtFive)->cost.chartTotal, ScriptedCharts::royalPay(jacksAtFive));
    EXPECT_EQ(worker.chart(jacksAtOneCredit), nullptr);

    // Wanted again after another game's chart, it is not made again: the kept one serves.
    worker.want(tables, jacksAtOneCredit);
    owner.runUntil([&] { return worker.chart(jacksAtOneCredit) != nullptr; });
    worker.want(tables, jacksAtFive);
    worker.want(tables, jacksAtOneCredit);
    worker.want(tables, jacksAtFive);
    EXPECT_NE(worker.chart(jacksAtFive), nullptr);
    EXPECT_EQ(script.started(), (std::vector{ScriptedCharts::royalPay(jacksAtFive),
                                             ScriptedCharts::royalPay(jacksAtOneCredit)}));
}

TEST_F(ChartWorkerTest, AnotherGameOrNoneAbandonsTheChartUnderWay) {
    struct Case {
        const char* name;
        bool wantAnother;  // else nothing is wanted any more
    };
    for (const Case& c : {Case{"another game", true}, Case{"no chart", false}}) {
        SCOPED_TRACE(c.name);
        PostedTasks caseOwner;
        ScriptedCharts caseScript;
        ChartWorker worker(caseOwner.poster(), caseScript.make());
        caseScript.close(jacksAtFive);
        worker.want(tables, jacksAtFive);
        caseScript.awaitStarted(jacksAtFive);
        if (c.wantAnother) {
            worker.want(tables, jacksAtOneCredit);
            caseOwner.runUntil([&] { return worker.chart(jacksAtOneCredit) != nullptr; });
        } else {
            worker.wantNone();
        }
        caseScript.awaitStopped(jacksAtFive);
        EXPECT_EQ(worker.chart(jacksAtFive), nullptr);
        // The abandoned chart is made again when it is wanted again, not kept half made.
        caseScript.open(jacksAtFive);
        worker.want(tables, jacksAtFive);
        caseScript.awaitStarted(jacksAtFive, 2);
        caseOwner.runUntil([&] { return worker.chart(jacksAtFive) != nullptr; });
        EXPECT_FALSE(worker.failed(jacksAtFive));
    }
}

TEST_F(ChartWorkerTest, AFailedChartIsReportedAndOtherChartsStillCome) {
    ChartWorker worker(owner.poster(), script.make());
    bool told = false;
    worker.setListener([&] { told = true; });
    script.fail(jacksAtFive);
    worker.want(tables, jacksAtFive);
    owner.runUntil([&] { return worker.failed(jacksAtFive); });
    EXPECT_TRUE(told);
    EXPECT_EQ(worker.chart(jacksAtFive), nullptr);

    worker.want(tables, jacksAtOneCredit);
    owner.runUntil([&] { return worker.chart(jacksAtOneCredit) != nullptr; });
    EXPECT_FALSE(worker.failed(jacksAtOneCredit));
    // The failed chart is not tried again in this run.
    worker.want(tables, jacksAtFive);
    worker.want(tables, jacksAtOneCredit);
    EXPECT_EQ(std::ranges::count(script.started(), ScriptedCharts::royalPay(jacksAtFive)), 1);
}

TEST(ExactChartTest, IsTheGeneratorsChartOfTheTableInPlayPricedAsItsReturnIs) {
    const GameTables tables(jacks, 2);
    const KnownChart made = exactChart(2)(tables, jacksAtOneCredit, {});

    const HoldOptions options(tables, jacksAtOneCredit, 1);
    const StrategyChart expected = generateChart(options, chartLineBudget(jacks), 1);
    EXPECT_TRUE(made.chart.game() == jacksAtOneCredit);
    ASSERT_EQ(made.chart.lines().size(), expected.lines().size());
    for (size_t line = 0; line < expected.lines().size(); ++line)
        EXPECT_EQ(made.chart.lineName(static_cast<int>(line)),
                  expected.lineName(static_cast<int>(line)));
    EXPECT_EQ(made.cost.chartTotal, chartCost(expected, options).chartTotal);
    EXPECT_NEAR(made.cost.optimalReturn(), computeReturn(tables, jacksAtOneCredit, 1).value(),
                1e-12);
    // Another table's amounts: the chart is priced by them, not by the tables' game.
    EXPECT_LT(made.cost.optimalReturn(), computeReturn(tables, 1).value());
}

TEST(ExactChartTest, AStopRequestedAbandonsTheSearch) {
    const GameTables tables(jacks, 1);
    const HoldOptions options(tables, 1);
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(generateChart(options, chartLineBudget(jacks), 1, stop.get_token()),
                 AnalysisStopped);
    EXPECT_THROW(HoldOptions(tables, 1, stop.get_token()), AnalysisStopped);
}

}  // namespace
