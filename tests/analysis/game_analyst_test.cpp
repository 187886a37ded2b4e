// The analyst beside the game: tables built on its worker and handed over on the owner's thread,
// only for the game selected last, returns computed only while they are wanted, and the order in
// which the worker takes its jobs.

#include "analysis/game_analyst.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "analysis/hold_values.h"
#include "pay/pay_table.h"
#include "pay/standard_games.h"
#include "posted_tasks.h"
#include "step_gates.h"
#include "tests/eval/card_notation.h"

namespace {

const Game& gameOf(int32_t code) {
    return *findStandardGame(code);
}

// Analysis steps the test drives: each game's tables are real (built on one thread), its return is
// the game's code / 1000, and each step of a game passes its gate first. Every call but steps() is
// made on the test's thread; the steps run on the analyst's worker.
class ScriptedAnalysis {
public:
    enum class Step { tables, value };

    AnalysisSteps steps() {
        return {
            [this](const Game& game, std::stop_token stop) {
                m_gates.pass({Step::tables, game.code()}, stop);
                return std::make_shared<const GameTables>(game, 1);
            },
            [this](const GameTables& tables, std::stop_token stop) {
                m_gates.pass({Step::value, tables.game().code()}, stop);
                return tables.game().code() / 1000.0;
            },
        };
    }

    void close(Step step, int32_t code) { m_gates.close({step, code}); }
    void open(Step step, int32_t code) { m_gates.open({step, code}); }
    void finishAnyway(Step step, int32_t code) { m_gates.finishAnyway({step, code}); }
    void fail(Step step, int32_t code) { m_gates.fail({step, code}); }

    using Key = std::pair<Step, int32_t>;

    void awaitStarted(Step step, int32_t code) { m_gates.awaitStarted({step, code}); }
    Key nextStartedAfter(Step step, int32_t code) { return m_gates.nextStartedAfter({step, code}); }

private:
    StepGates<Key> m_gates;
};

using Step = ScriptedAnalysis::Step;

TEST(GameAnalystTest, HandsTheTablesAndTheReturnToTheOwnersThread) {
    PostedTasks owner;
    GameAnalyst analyst(owner.poster(), exactAnalysis(2));
    const std::thread::id ownerThread = std::this_thread::get_id();
    int told = 0;
    analyst.setListener([&] {
        EXPECT_EQ(std::this_thread::get_id(), ownerThread);
        ++told;
    });

    analyst.selectGame(gameOf(kGameJacksOrBetter));
    EXPECT_EQ(analyst.tables(), nullptr);
    owner.runUntil([&] { return analyst.tables() != nullptr; });
    ASSERT_NE(analyst.tables(), nullptr);
    EXPECT_EQ(analyst.tables()->game().code(), kGameJacksOrBetter);
    EXPECT_EQ(told, 1);

    // The same values as tables built on the spot.
    const GameTables fresh(gameOf(kGameJacksOrBetter), 1);
    const Deal dealt = handOf("As Ah Ks Kh 3s");
    const auto handed = rankHolds(*analyst.tables(), dealt);
    const auto expected = rankHolds(fresh, dealt);
    for (size_t i = 0; i < handed.size(); ++i) {
        EXPECT_EQ(handed[i].heldMask, expected[i].heldMask);
        EXPECT_EQ(handed[i].totalPay, expected[i].totalPay);
    }

    analyst.wantReturns({&gameOf(kGameJacksOrBetter), 1});
    owner.runUntil([&] { return analyst.bestReturn(kGameJacksOrBetter).has_value(); });
    EXPECT_NEAR(*analyst.bestReturn(kGameJacksOrBetter), 0.99543904, 5e-9);
    EXPECT_EQ(told, 2);
    EXPECT_FALSE(analyst.failed());
}

// A game that pays other amounts from the selected game's rows, a pay table of the player's own,
// is priced from the selected game's tables; one of other rows is worked out from tables of its
// own. Each return is kept apart from the standard game's.
TEST(GameAnalystTest, PricesAGameOfTheSelectedRowsFromTheSelectedTables) {
    PostedTasks owner;
    ScriptedAnalysis script;
    std::mutex mutex;
    std::vector<std::pair<int32_t, int32_t>> priced;  // tables' game and pricing game, by code
    AnalysisSteps steps = script.steps();
    steps.priceReturn = [&](const GameTables& tables, const Game& pricing, std::stop_token) {
        std::lock_guard lock(mutex);
        priced.emplace_back(tables.game().code(), pricing.code());
        return pricing.perCredit(PayClass{0}) / 1000.0;
    };
    GameAnalyst analyst(owner.poster(), steps);
    const auto ownTable = [](int32_t code, int32_t royal) {
        const Game& standard = gameOf(code);
        std::vector<int32_t> amounts;
        for (const PayLine& row : standard.rows())
            amounts.push_back(row.perCredit);
        amounts[0] = royal;
        return PayTable(standard.info(), {"Own", amounts, {}}).gameAt(kMaxBetPerHand);
    };
    const Game jacks900 = ownTable(kGameJacksOrBetter, 900);
    const Game deuces1000 = ownTable(kGameDeucesWild, 1000);

    analyst.selectGame(gameOf(kGameJacksOrBetter));
    owner.runUntil([&] { return analyst.tables() != nullptr; });
    const std::array wanted{jacks900, deuces1000};
    analyst.wantReturns(wanted);
    owner.runUntil(
        [&] { return analyst.bestReturn(jacks900).has_value() && analyst.bestReturn(deuces1000); });
    EXPECT_DOUBLE_EQ(*analyst.bestReturn(jacks900), 0.9);
    EXPECT_DOUBLE_EQ(*analyst.bestReturn(deuces1000), deuces1000.code() / 1000.0)
        << "worked out from tables of its own";
    EXPECT_FALSE(analyst.bestReturn(kGameJacksOrBetter)) << "the standard game's is not wanted";
    std::lock_guard lock(mutex);
    EXPECT_EQ(priced,
              (std::vector<std::pair<int32_t, int32_t>>{{kGameJacksOrBetter, kGameJacksOrBetter}}));
}

TEST(GameAnalystTest, KeepsOnlyTheGameSelectedLast) {
    PostedTasks owner;
    ScriptedAnalysis script;
    GameAnalyst analyst(owner.poster(), script.steps());
    analyst.selectGame(gameOf(kGameDeucesWild));
    owner.runUntil([&] { return analyst.tables() != nullptr; });
    analyst.selectGame(gameOf(kGameDeucesWild));  // already selected: kept
    EXPECT_NE(analyst.tables(), nullptr);
    analyst.selectGame(gameOf(kGameTensOrBetter));
    EXPECT_EQ(analyst.tables(), nullptr) << "the tables of a game no longer played are dropped";
    owner.runUntil([&] { return analyst.tables() != nullptr; });
    EXPECT_EQ(analyst.tables()->game().code(), kGameTensOrBetter);
}

TEST(GameAnalystTest, DropsTablesThatArriveAfterAnotherGameWasSelected) {
    PostedTasks owner;
    ScriptedAnalysis script;
    script.close(Step::tables, kGameDoubleJokerPoker);
    script.finishAnyway(Step::tables, kGameDoubleJokerPoker);
    script.close(Step::tables, kGameDeucesWild);
    GameAnalyst analyst(owner.poster(), script.steps());
    std::vector<int32_t> handed;
    analyst.setListener([&] {
        if (analyst.tables())
            handed.push_back(analyst.tables()->game().code());
    });

    analyst.selectGame(gameOf(kGameDoubleJokerPoker));
    script.awaitStarted(Step::tables, kGameDoubleJokerPoker);
    analyst.selectGame(gameOf(kGameDeucesWild));
    script.open(Step::tables, kGameDoubleJokerPoker);
    // Double Joker Poker's tables have been posted once its return step begins or the worker
    // moves on to the game selected since.
    script.awaitStarted(Step::tables, kGameDeucesWild);
    owner.runPending();
    EXPECT_EQ(analyst.tables(), nullptr) << "late tables of a game no longer selected were kept";

    script.open(Step::tables, kGameDeucesWild);
    owner.runUntil([&] { return analyst.tables() != nullptr; });
    EXPECT_EQ(analyst.tables()->game().code(), kGameDeucesWild);
    EXPECT_EQ(handed, std::vector<int32_t>{kGameDeucesWild});
}

TEST(GameAnalystTest, HandsTheSelectedGamesTablesOverBeforeWorkingOutItsReturn) {
    PostedTasks owner;
    ScriptedAnalysis script;
    script.close(Step::value, kGameBonusPoker);
    GameAnalyst analyst(owner.poster(), script.steps());
    analyst.selectGame(gameOf(kGameBonusPoker));
    analyst.wantReturns({&gameOf(kGameBonusPoker), 1});

    // The tables were posted before the return step began.
    script.awaitStarted(Step::value, kGameBonusPoker);
    owner.runPending();
    EXPECT_NE(analyst.tables(), nullptr);
    EXPECT_FALSE(analyst.bestReturn(kGameBonusPoker));

    script.open(Step::value, kGameBonusPoker);
    owner.runUntil([&] { return analyst.bestReturn(kGameBonusPoker).has_value(); });
    EXPECT_DOUBLE_EQ(*analyst.bestReturn(kGameBonusPoker), gameOf(kGameBonusPoker).code() / 1000.0);
}

TEST(GameAnalystTest, ComputesAReturnOnlyWhileItIsWanted) {
    using Key = ScriptedAnalysis::Key;
    PostedTasks owner;
    ScriptedAnalysis script;
    GameAnalyst analyst(owner.poster(), script.steps());
    const auto tablesOf = [&](int32_t code) {
        owner.runUntil([&] { return analyst.tables() && analyst.tables()->game().code() == code; });
    };
    analyst.selectGame(gameOf(kGameBonusPoker));
    tablesOf(kGameBonusPoker);
    // Nothing wanted: after the tables the worker waits, and its next job is the next game's.
    analyst.selectGame(gameOf(kGameDeucesWild));
    EXPECT_EQ(script.nextStartedAfter(Step::tables, kGameBonusPoker),
              (Key{Step::tables, kGameDeucesWild}));
    tablesOf(kGameDeucesWild);

    // The selected game's return, worked out from the tables it has.
    analyst.wantReturns({&gameOf(kGameDeucesWild), 1});
    owner.runUntil([&] { return analyst.bestReturn(kGameDeucesWild).has_value(); });
    EXPECT_EQ(script.nextStartedAfter(Step::tables, kGameDeucesWild),
              (Key{Step::value, kGameDeucesWild}));

    // Wanted no longer: the return under way is abandoned and the one waiting is dropped.
    script.close(Step::value, kGameJokerPoker);
    const std::array twoGames{gameOf(kGameJokerPoker), gameOf(kGameTensOrBetter)};
    analyst.wantReturns(twoGames);
    script.awaitStarted(Step::value, kGameJokerPoker);
    analyst.wantReturns({});
    analyst.selectGame(gameOf(kGameJacksOrBetter));
    tablesOf(kGameJacksOrBetter);
    EXPECT_EQ(script.nextStartedAfter(Step::value, kGameJokerPoker),
              (Key{Step::tables, kGameJacksOrBetter}));
    owner.runPending();
    EXPECT_FALSE(analyst.bestReturn(kGameJokerPoker));
    EXPECT_FALSE(analyst.bestReturn(kGameTensOrBetter));
}

TEST(GameAnalystTest, AReturnInterruptedByASelectionIsComputedLater) {
    PostedTasks owner;
    ScriptedAnalysis script;
    script.close(Step::value, kGameTensOrBetter);
    GameAnalyst analyst(owner.poster(), script.steps());
    analyst.selectGame(gameOf(kGameJacksOrBetter));
    analyst.wantReturns({&gameOf(kGameJacksOrBetter), 1});
    owner.runUntil([&] { return analyst.bestReturn(kGameJacksOrBetter).has_value(); });

    // Tens or Better comes next in the order of the games; its return is under way when the
    // player picks another game.
    analyst.wantReturns(standardGames());
    script.awaitStarted(Step::value, kGameTensOrBetter);
    analyst.selectGame(gameOf(kGameDeucesWild));
    script.open(Step::value, kGameTensOrBetter);
    // Once the selected game's tables and its return, wanted too, are done, the interrupted return
    // is the next job.
    ASSERT_EQ(script.nextStartedAfter(Step::value, kGameDeucesWild),
              (ScriptedAnalysis::Key{Step::tables, kGameTensOrBetter}));
    owner.runUntil([&] { return analyst.tables() != nullptr; });
    EXPECT_EQ(analyst.tables()->game().code(), kGameDeucesWild);

    owner.runUntil([&] {
        return std::all_of(kGames.begin(), kGames.end(),
                           [&](const GameInfo& game) { return analyst.bestReturn(game.variant); });
    });
    EXPECT_DOUBLE_EQ(*analyst.bestReturn(kGameTensOrBetter),
                     gameOf(kGameTensOrBetter).code() / 1000.0);
}

TEST(GameAnalystTest, AFailureOnTheWorkerIsToldAndTheGameGoesOn) {
    PostedTasks owner;
    ScriptedAnalysis script;
    script.fail(Step::tables, kGameJokerPoker);
    GameAnalyst analyst(owner.poster(), script.steps());
    int told = 0;
    analyst.setListener([&] { ++told; });

    analyst.selectGame(gameOf(kGameJokerPoker));
    owner.runUntil([&] { return analyst.failed(); });
    EXPECT_EQ(told, 1);
    EXPECT_EQ(analyst.tables(), nullptr);

    analyst.selectGame(gameOf(kGameJacksOrBetter));
    owner.runUntil([&] { return analyst.tables() != nullptr; });
    EXPECT_EQ(analyst.tables()->game().code(), kGameJacksOrBetter);
}

TEST(GameAnalystTest, GoesAwayInTheMiddleOfABuildAndItsLateTasksDoNothing) {
    PostedTasks owner;
    bool told = false;
    {
        GameAnalyst analyst(owner.poster(), exactAnalysis(2));
        analyst.setListener([&] { told = true; });
        analyst.selectGame(gameOf(kGameDeucesAndJoker));
        analyst.wantReturns(standardGames());
    }
    owner.runPending();
    EXPECT_FALSE(told);
}

}  // namespace
