// The analysis of one game on a worker thread while the game switches games on its own thread:
// the worker reads no state the game changes. Built with ThreadSanitizer by the tsan preset, where
// any shared read would be reported as a race.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "analysis/game_return.h"
#include "analysis/game_rules.h"
#include "analysis/game_tables.h"
#include "analysis/hold_values.h"
#include "core/constants.h"
#include "core/games.h"
#include "eval/hand_evaluator.h"
#include "pay/cashier.h"
#include "tests/eval/card_notation.h"

namespace {

struct Analysis {
    std::array<HoldValue, 32> holds;
    std::vector<ReturnLine> lines;
};

Analysis analyse(const GameInfo& game, const Deal& dealt) {
    const GameRules rules(game);
    const GameTables tables(rules, 2);
    return {rankHolds(tables, dealt), computeReturn(tables, 2).lines};
}

void expectSameAnalysis(const Analysis& a, const Analysis& b) {
    for (size_t i = 0; i < a.holds.size(); ++i) {
        EXPECT_EQ(a.holds[i].heldMask, b.holds[i].heldMask) << i;
        EXPECT_EQ(a.holds[i].totalPay, b.holds[i].totalPay) << i;
    }
    ASSERT_EQ(a.lines.size(), b.lines.size());
    for (size_t i = 0; i < a.lines.size(); ++i)
        EXPECT_EQ(a.lines[i].combinations, b.lines[i].combinations) << a.lines[i].handName;
}

TEST(WorkerThreadTest, AnalysesDeucesWildWhileTheGameSwitchesGames) {
    const GameInfo& deucesWild = *findGame(kGameDeucesWild);
    const Deal dealt = handOf("2s 9h 2h Th Jh");
    const Analysis undisturbed = analyse(deucesWild, dealt);

    // The game's own side: the global card table, the selected game, and hands named and paid
    // through the global front and cashier, as the window plays them.
    buildCardTable();
    cHandEvaluator front;
    front.HE_Initialize();
    const cCashier cashier;
    std::atomic<bool> finished{false};
    Analysis disturbed;
    std::jthread worker([&] {
        disturbed = analyse(deucesWild, dealt);
        finished = true;
    });
    int switches = 0;
    while (!finished) {
        selectGame(*findGame(switches % 2 == 0 ? kGameJacksOrBetter : kGameDeucesWild));
        Deal hand = dealt;
        cashier.payout(front.evaluateHand(hand), 5);
        ++switches;
    }
    worker.join();

    EXPECT_GT(switches, 1);
    expectSameAnalysis(disturbed, undisturbed);
}

}  // namespace
