// The analyst beside the game: tables built on its worker and handed over on the owner's thread,
// only for the game selected last.

#include "analysis/game_analyst.h"

#include <gtest/gtest.h>

#include <thread>

#include "analysis/hold_values.h"
#include "posted_tasks.h"
#include "tests/eval/card_notation.h"

namespace {

TEST(GameAnalystTest, HandsTheTablesAndTheReturnToTheOwnersThread) {
    PostedTasks owner;
    GameAnalyst analyst(owner.poster(), 2);
    const std::thread::id ownerThread = std::this_thread::get_id();
    int told = 0;
    analyst.setListener([&] {
        EXPECT_EQ(std::this_thread::get_id(), ownerThread);
        ++told;
    });

    analyst.selectGame(*findGame(kGameJacksOrBetter));
    EXPECT_EQ(analyst.tables(), nullptr);
    owner.runUntil([&] { return analyst.tables() != nullptr; });
    ASSERT_NE(analyst.tables(), nullptr);
    EXPECT_EQ(analyst.tables()->rules().game().variant, kGameJacksOrBetter);
    EXPECT_EQ(told, 1);

    // The same values as tables built on the spot.
    const GameRules rules(*findGame(kGameJacksOrBetter));
    const GameTables fresh(rules, 1);
    const Deal dealt = handOf("As Ah Ks Kh 3s");
    const auto handed = rankHolds(*analyst.tables(), dealt);
    const auto expected = rankHolds(fresh, dealt);
    for (size_t i = 0; i < handed.size(); ++i) {
        EXPECT_EQ(handed[i].heldMask, expected[i].heldMask);
        EXPECT_EQ(handed[i].totalPay, expected[i].totalPay);
    }

    owner.runUntil([&] { return analyst.bestReturn(kGameJacksOrBetter).has_value(); });
    EXPECT_NEAR(*analyst.bestReturn(kGameJacksOrBetter), 0.99543904, 5e-9);
    EXPECT_EQ(told, 2);
}

TEST(GameAnalystTest, KeepsOnlyTheGameSelectedLast) {
    PostedTasks owner;
    GameAnalyst analyst(owner.poster(), 2);
    std::vector<int32_t> handed;
    analyst.setListener([&] {
        if (analyst.tables())
            handed.push_back(analyst.tables()->rules().game().variant);
    });
    analyst.selectGame(*findGame(kGameDoubleJokerPoker));
    analyst.selectGame(*findGame(kGameDeucesWild));
    owner.runUntil([&] { return analyst.tables() != nullptr; });
    analyst.selectGame(*findGame(kGameDeucesWild));  // already selected: kept
    EXPECT_NE(analyst.tables(), nullptr);
    analyst.selectGame(*findGame(kGameTensOrBetter));
    EXPECT_EQ(analyst.tables(), nullptr) << "the tables of a game no longer played are dropped";
    owner.runUntil([&] { return analyst.tables() != nullptr; });

    for (int32_t variant : handed)
        EXPECT_NE(variant, kGameDoubleJokerPoker);
    EXPECT_EQ(analyst.tables()->rules().game().variant, kGameTensOrBetter);
}

TEST(GameAnalystTest, GoesAwayInTheMiddleOfABuildAndItsLateTasksDoNothing) {
    PostedTasks owner;
    bool told = false;
    {
        GameAnalyst analyst(owner.poster(), 2);
        analyst.setListener([&] { told = true; });
        analyst.selectGame(*findGame(kGameDeucesAndJoker));
        analyst.requestEveryReturn();
    }
    owner.runPending();
    EXPECT_FALSE(told);
}

}  // namespace
