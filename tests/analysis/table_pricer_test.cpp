// The pricer behind the pay-table editor: the latest request wins, the one it replaces is stopped
// and never reaches the owner, a game's tables are built once for its edits and dropped for
// another game's, failures are told, and the pricer can go while its worker is busy.

#include "analysis/table_pricer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "pay/pay_table.h"
#include "pay/standard_games.h"
#include "posted_tasks.h"
#include "step_gates.h"

namespace {

// The game of that code paying `royal` per credit on its first row, the rest as the standard.
Game edited(int32_t code, int32_t royal) {
    const Game& standard = *findStandardGame(code);
    PayTableDraft draft = PayTable::standard(standard.info()).draft();
    draft.perCredit.front() = royal;
    return PayTable(standard.info(), draft).gameAt(1);
}

enum class PricingStep { build, price };

// Pricing steps the test drives. A build makes the game's real tables on one thread; a pricing
// answers a return whose value is the game's first-row amount, so that each result tells which
// request it answers. Each passes its gate first. Steps are told apart by the game's code for a
// build and by the first-row amount for a pricing.
class ScriptedPricing : public StepGates<std::pair<PricingStep, int32_t>> {
public:
    using Step = PricingStep;
    using Key = std::pair<Step, int32_t>;

    PricingSteps steps() {
        return {
            [this](const Game& game, std::stop_token stop) {
                pass({Step::build, game.code()}, stop);
                return std::make_shared<const GameTables>(game, 1);
            },
            [this](const GameTables&, const Game& pricing, std::stop_token stop) {
                const int32_t amount = pricing.rows().front().perCredit;
                pass({Step::price, amount}, stop);
                return GameReturn{{ReturnLine{PayClass{0}, amount, 1}}, 1};
            },
        };
    }
};

using Step = ScriptedPricing::Step;
using Key = ScriptedPricing::Key;

// The values of the results the listener was given, in order; -1 for a failure.
struct Results {
    std::vector<std::vector<double>> values;

    std::function<void(const PricedGames&)> listener() {
        return [this](const PricedGames& priced) {
            std::vector<double> request;
            if (!priced)
                request.push_back(-1);
            else
                for (const GameReturn& game : *priced)
                    request.push_back(game.value());
            values.push_back(request);
        };
    }
};

TEST(TablePricerTest, PricesEditedTablesExactlyOnTheWorkerAndHandsThemToTheOwner) {
    PostedTasks owner;
    TablePricer pricer(owner.poster(), exactPricing(2));
    const std::thread::id ownerThread = std::this_thread::get_id();
    std::optional<std::vector<GameReturn>> priced;
    pricer.setListener([&](const PricedGames& result) {
        EXPECT_EQ(std::this_thread::get_id(), ownerThread);
        priced = result.value();
    });
    const Game& standard = *findStandardGame(kGameJacksOrBetter);
    const Game cheaper = edited(kGameJacksOrBetter, 400);
    pricer.price({cheaper, standard});
    owner.runUntil([&] { return priced.has_value(); });

    ASSERT_EQ(priced->size(), 2u);
    const GameReturn expected = computeReturn(GameTables(standard, 2), cheaper, 2);
    ASSERT_EQ((*priced)[0].lines.size(), expected.lines.size());
    for (size_t line = 0; line < expected.lines.size(); ++line)
        EXPECT_EQ((*priced)[0].lines[line].combinations, expected.lines[line].combinations);
    EXPECT_NEAR((*priced)[1].value(), 0.99543904, 5e-9);
    EXPECT_LT((*priced)[0].value(), (*priced)[1].value());
}

TEST(TablePricerTest, OnlyTheLatestRequestIsPricedAndReachesTheOwner) {
    PostedTasks owner;
    ScriptedPricing script;
    script.close({Step::price, 800});
    TablePricer pricer(owner.poster(), script.steps());
    Results results;
    pricer.setListener(results.listener());

    pricer.price({edited(kGameJacksOrBetter, 800)});
    script.awaitStarted({Step::price, 800});
    pricer.price({edited(kGameJacksOrBetter, 700)});
    pricer.price({edited(kGameJacksOrBetter, 600)});
    owner.runUntil([&] { return !results.values.empty(); });
    owner.runPending();

    EXPECT_EQ(results.values, (std::vector<std::vector<double>>{{600}}));
    EXPECT_EQ(script.stopped(), (std::vector<Key>{{Step::price, 800}}));
    const std::vector<Key> started = script.started();
    EXPECT_EQ(std::ranges::count(started, Key{Step::price, 700}), 0)
        << "a request replaced before it began was priced";
    EXPECT_EQ(std::ranges::count(started, Key{Step::build, kGameJacksOrBetter}), 1)
        << "the game's tables were built again for an edit";
}

TEST(TablePricerTest, AResultThatArrivesAfterANewerRequestOrACancelIsDropped) {
    PostedTasks owner;
    ScriptedPricing script;
    TablePricer pricer(owner.poster(), script.steps());
    Results results;
    pricer.setListener(results.listener());

    for (const int32_t amount : {800, 700}) {
        script.close({Step::price, amount});
        script.finishAnyway({Step::price, amount});
    }
    pricer.price({edited(kGameBonusPoker, 800)});
    script.awaitStarted({Step::price, 800});
    pricer.price({edited(kGameBonusPoker, 700)});
    script.open({Step::price, 800});
    script.awaitStarted({Step::price, 700});
    pricer.cancel();
    script.open({Step::price, 700});
    pricer.price({edited(kGameBonusPoker, 500)});
    owner.runUntil([&] { return !results.values.empty(); });
    owner.runPending();

    EXPECT_EQ(results.values, (std::vector<std::vector<double>>{{500}}));
}

TEST(TablePricerTest, ABuildGoesOnForEditsOfItsGameAndStopsForAnotherGame) {
    PostedTasks owner;
    ScriptedPricing script;
    script.close({Step::build, kGameDeucesWild});
    TablePricer pricer(owner.poster(), script.steps());
    Results results;
    pricer.setListener(results.listener());

    pricer.price({edited(kGameDeucesWild, 800)});
    script.awaitStarted({Step::build, kGameDeucesWild});
    pricer.price({edited(kGameDeucesWild, 700)});
    pricer.cancel();
    pricer.price({edited(kGameDeucesWild, 600)});
    script.open({Step::build, kGameDeucesWild});
    owner.runUntil([&] { return !results.values.empty(); });
    EXPECT_EQ(results.values, (std::vector<std::vector<double>>{{600}}));
    EXPECT_TRUE(script.stopped().empty()) << "the build was stopped by an edit of its own game";

    script.close({Step::build, kGameJokerPoker});
    pricer.price({edited(kGameJokerPoker, 900)});
    script.awaitStarted({Step::build, kGameJokerPoker});
    pricer.price({edited(kGameTensOrBetter, 700), edited(kGameTensOrBetter, 500)});
    owner.runUntil([&] { return results.values.size() == 2; });
    EXPECT_EQ(results.values.back(), (std::vector<double>{700, 500}));
    EXPECT_EQ(script.stopped(), (std::vector<Key>{{Step::build, kGameJokerPoker}}));

    // Back to the first game: its tables were dropped for the other game's, and are built again.
    pricer.price({edited(kGameDeucesWild, 500)});
    owner.runUntil([&] { return results.values.size() == 3; });
    EXPECT_EQ(std::ranges::count(script.started(), Key{Step::build, kGameDeucesWild}), 2);
}

TEST(TablePricerTest, AFailureIsToldAndTheNextRequestIsPriced) {
    PostedTasks owner;
    ScriptedPricing script;
    script.fail({Step::price, 300});
    TablePricer pricer(owner.poster(), script.steps());
    Results results;
    pricer.setListener(results.listener());

    pricer.price({edited(kGameDoubleBonusPoker, 300)});
    owner.runUntil([&] { return results.values.size() == 1; });
    pricer.price({edited(kGameDoubleBonusPoker, 400)});
    owner.runUntil([&] { return results.values.size() == 2; });
    EXPECT_EQ(results.values, (std::vector<std::vector<double>>{{-1}, {400}}));
}

TEST(TablePricerTest, GoesAwayWhileItsWorkerIsBusyAndItsLateTasksDoNothing) {
    PostedTasks owner;
    bool told = false;
    for (const Step busy : {Step::build, Step::price}) {
        ScriptedPricing script;
        const Key key = busy == Step::build ? Key{busy, kGameDeucesAndJoker} : Key{busy, 2000};
        script.close(key);
        {
            TablePricer pricer(owner.poster(), script.steps());
            pricer.setListener([&](const PricedGames&) { told = true; });
            pricer.price({*findStandardGame(kGameDeucesAndJoker)});
            script.awaitStarted(key);
        }
        EXPECT_EQ(script.stopped(), std::vector<Key>{key});
    }
    {
        // A result posted just before the pricer went.
        ScriptedPricing script;
        TablePricer pricer(owner.poster(), script.steps());
        pricer.setListener([&](const PricedGames&) { told = true; });
        pricer.price({*findStandardGame(kGameJacksOrBetter)});
        script.awaitStarted({Step::price, 800});
    }
    owner.runPending();
    EXPECT_FALSE(told);
}

}  // namespace
