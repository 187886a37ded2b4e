// The analyst computes the best-play return of every game wanted, beside the selected game.

#include <gtest/gtest.h>

#include "analysis/game_analyst.h"
#include "analysis/game_return.h"
#include "analysis/parallel_for.h"
#include "pay/standard_games.h"
#include "posted_tasks.h"

namespace {

TEST(EveryReturnTest, ArrivesForEveryGameAndAgreesWithTheDirectComputation) {
    PostedTasks owner;
    GameAnalyst analyst(owner.poster(), exactAnalysis(defaultThreadCount()));
    analyst.selectGame(*findStandardGame(kGameBonusPoker));
    analyst.wantReturns(standardGames());
    analyst.wantReturns(standardGames());  // asking twice queues nothing twice
    owner.runUntil([&] {
        return std::all_of(kGames.begin(), kGames.end(),
                           [&](const GameInfo& game) { return analyst.bestReturn(game.variant); });
    });
    // Two against the direct computation, three against their published figures.
    for (int32_t variant : {kGameJokerPoker, kGameDeucesAndJoker}) {
        const GameTables tables(*findStandardGame(variant), defaultThreadCount());
        EXPECT_DOUBLE_EQ(*analyst.bestReturn(variant),
                         computeReturn(tables, defaultThreadCount()).value())
            << variant;
    }
    EXPECT_NEAR(*analyst.bestReturn(kGameBonusPoker), 0.991660, 5e-7);
    EXPECT_NEAR(*analyst.bestReturn(kGameDoubleBonusPoker), 1.001725, 5e-7);
    EXPECT_NEAR(*analyst.bestReturn(kGameDeucesWild), 1.007620, 5e-7);
}

}  // namespace
