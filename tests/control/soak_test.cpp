#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>

#include "control/game_globals.h"
#include "core/games.h"
#include "eval/hand_evaluator.h"
#include "pay/cashier.h"
#include "pay/standard_games.h"
#include "tests/control/controller_fixture.h"

namespace {

// Many games with random games, bets and holds through the handlers, as a player would press
// them. The balance must always be the start minus every bet plus every win, and no hand may
// ever hold a card twice.
class SoakTest : public ControllerTest {
protected:
    static constexpr int kGameCount = 100000;
    static constexpr int32_t kStartBalance = 2000000;

    // Places a random bet as the buttons allow; returns the bet of each hand.
    HandBets placeBet() {
        HandBets bets{};
        int placed = 0;
        const int betOnes = std::uniform_int_distribution<int>(0, 15)(m_random);
        for (; placed < betOnes; ++placed) {
            controller.cmdBetOne_Click();
            ++bets[placed % 3];
            --m_expectedBalance;
        }
        if (placed == 15)
            return bets;
        if (placed == 0 || std::bernoulli_distribution(0.3)(m_random)) {
            controller.cmdMaxBet_Click();
            m_expectedBalance -= 15 - placed;
            return {5, 5, 5};
        }
        controller.cmdDeal_Click();
        return bets;
    }

    void toggleRandomHolds() {
        const int toggles = std::uniform_int_distribution<int>(0, 7)(m_random);
        for (int i = 0; i < toggles; ++i) {
            controller.toggleHold(std::uniform_int_distribution<int>(0, kHandSize - 1)(m_random));
        }
    }

    // The credits the drawn hands win at these bets; a hand without a bet wins nothing.
    int expectedWin(const HandBets& bets) {
        int win = 0;
        for (size_t hand = 0; hand < 3; ++hand) {
            const Game& game = *findStandardGame(gameVariant);
            std::array<int16_t, kHandSize> cards = view.drawn[hand];
            const PayClass payClass = m_evaluator.evaluateHand(cards, game);
            const bool plays = hand == 0 || bets[hand] > 0;
            if (plays)
                win += m_cashier.payout(payClass, bets[hand], game);
            EXPECT_EQ(view.banners[hand].empty(), !plays || !game.pays(payClass))
                << "hand " << hand;
        }
        return win;
    }

    ::testing::AssertionResult handsAreSound() const {
        for (size_t hand = 0; hand < 3; ++hand) {
            const auto& cards = view.drawn[hand];
            for (int position = 0; position < kHandSize; ++position) {
                const int16_t card = cards[position];
                if (card < 0 || card > deckMax) {
                    return ::testing::AssertionFailure() << "card " << card << " outside the deck";
                }
                if (std::count(cards.begin(), cards.end(), card) != 1) {
                    return ::testing::AssertionFailure()
                           << "card " << card << " twice in hand " << hand;
                }
                const bool held = view.markers[position];
                const bool sound =
                    held ? card == view.dealt[position] : std::ranges::count(view.dealt, card) == 0;
                if (!sound) {
                    return ::testing::AssertionFailure()
                           << "hand " << hand << " position " << position
                           << (held ? " lost its held card" : " drew a dealt card again");
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    std::mt19937 m_random{2024};
    int64_t m_expectedBalance = kStartBalance;
    cHandEvaluator m_evaluator;
    cCashier m_cashier;
};

TEST_F(SoakTest, BalanceAddsUpAndHandsStayClean) {
    start(std::to_string(kStartBalance));
    controller.cboPlaySounds_Validate(3);
    controller.cmdSpeed_Click();  // pause 0
    ASSERT_EQ(view.caption(Caption::cmdSpeed), "Speed >>>");
    m_evaluator.HE_Initialize();
    seedRandomCard(5);

    for (int game = 0; game < kGameCount; ++game) {
        if (std::bernoulli_distribution(0.05)(m_random)) {
            controller.picGame_Click(
                kGames[std::uniform_int_distribution<size_t>(0, kGames.size() - 1)(m_random)]);
        }
        const HandBets bets = placeBet();
        ASSERT_TRUE(isInState(view, TableState::kAwaitingDraw)) << "game " << game;
        toggleRandomHolds();
        controller.cmdDeal_Click();

        ASSERT_TRUE(handsAreSound()) << "game " << game;
        const int win = expectedWin(bets);
        ASSERT_EQ(view.caption(Caption::lblLastWin), std::to_string(win)) << "game " << game;
        m_expectedBalance += win;
        ASSERT_EQ(credits(), std::to_string(m_expectedBalance)) << "game " << game;
        ASSERT_TRUE(isInState(view, TableState::kNoBet)) << "game " << game;
        view.calls.clear();
    }
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.pauses.count(), 0);
}

}  // namespace
