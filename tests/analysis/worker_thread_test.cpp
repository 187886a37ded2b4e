// The analysis of one game on a worker thread while the game switches games on its own thread,
// through the globals the window shares: the worker reads no state the game changes. Built with
// ThreadSanitizer by the tsan preset, where any shared read would be reported as a race.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "analysis/game_tables.h"
#include "analysis/hold_values.h"
#include "control/game_globals.h"
#include "eval/hand_evaluator.h"
#include "pay/cashier.h"
#include "pay/standard_games.h"
#include "tests/eval/card_notation.h"

namespace {

// The holds of a few deals and the census of the whole deck, which the tables hold.
struct Analysis {
    std::vector<std::array<HoldValue, 32>> holds;
    std::array<int32_t, kMaxPayClasses> census;
};

Analysis analyse(const Game& game, const std::vector<Deal>& deals) {
    const GameTables tables(game, 2);
    Analysis analysis{{}, tables.handsContaining({})};
    for (const Deal& dealt : deals)
        analysis.holds.push_back(rankHolds(tables, dealt));
    return analysis;
}

void expectSameAnalysis(const Analysis& a, const Analysis& b) {
    EXPECT_EQ(a.census, b.census);
    ASSERT_EQ(a.holds.size(), b.holds.size());
    for (size_t deal = 0; deal < a.holds.size(); ++deal) {
        for (size_t i = 0; i < a.holds[deal].size(); ++i) {
            EXPECT_EQ(a.holds[deal][i].heldMask, b.holds[deal][i].heldMask) << deal << ' ' << i;
            EXPECT_EQ(a.holds[deal][i].totalPay, b.holds[deal][i].totalPay) << deal << ' ' << i;
        }
    }
}

TEST(WorkerThreadTest, AnalysesDeucesWildWhileTheGameSwitchesGames) {
    const Game& deucesWild = *findStandardGame(kGameDeucesWild);
    const std::vector<Deal> deals{handOf("2s 9h 2h Th Jh"), handOf("3c 4d 5h 2c Kc"),
                                  handOf("2s 2h 2d 2c As")};
    const Analysis undisturbed = analyse(deucesWild, deals);

    // The game's own side: the global card table and selected game, and hands named and paid
    // through a front and cashier of its own, as the window plays them.
    buildCardTable();
    cHandEvaluator front;
    front.HE_Initialize();
    const cCashier cashier;
    std::atomic<bool> finished{false};
    Analysis disturbed;
    std::jthread worker([&] {
        disturbed = analyse(deucesWild, deals);
        finished = true;
    });
    int switches = 0;
    while (!finished) {
        const GameInfo& selected =
            *findGame(switches % 2 == 0 ? kGameJacksOrBetter : kGameDeucesWild);
        selectGame(selected);
        const Game& game = standardGame(selected);
        Deal hand = deals[0];
        (void)cashier.payout(front.evaluateHand(hand, game), 5, game);
        ++switches;
    }
    worker.join();

    EXPECT_GT(switches, 1);
    expectSameAnalysis(disturbed, undisturbed);
}

}  // namespace
