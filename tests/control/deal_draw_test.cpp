#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "control/game_globals.h"
#include "control/sound_requests.h"
#include "core/dealer.h"
#include "core/games.h"
#include "core/picture_catalog.h"
#include "tests/control/controller_fixture.h"

namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using FiveCards = std::array<int16_t, kHandSize>;

// The first seed from which a deal in the selected game gives a hand 1 that `wanted` accepts.
uint64_t seedDealing(const std::function<bool(const FiveCards&)>& wanted) {
    for (uint64_t seed = 1;; ++seed) {
        seedRandomCard(seed);
        cDealer dealer;
        dealer.dealCards(deckMax);
        FiveCards cards{};
        std::copy_n(dealer.m_hand1.begin(), kHandSize, cards.begin());
        if (wanted(cards))
            return seed;
    }
}

std::map<int16_t, int> valueCounts(const FiveCards& cards) {
    std::map<int16_t, int> counts;
    for (int16_t code : cards)
        ++counts[cardTable[code].getValue()];
    return counts;
}

// Three cards of one value and two of two other values: "Three of a Kind" without wild cards.
bool isThreeOfAKind(const FiveCards& cards) {
    const auto counts = valueCounts(cards);
    return counts.size() == 3 && std::ranges::any_of(counts, [](auto c) { return c.second == 3; });
}

// Five values from 3 to 10 that neither run in a row nor share a suit: a losing hand.
bool isNothing(const FiveCards& cards) {
    const auto counts = valueCounts(cards);
    if (counts.size() != kHandSize)
        return false;
    if (counts.begin()->first < 3 || counts.rbegin()->first > 10)
        return false;
    if (counts.rbegin()->first - counts.begin()->first == kHandSize - 1)
        return false;
    const int16_t suit = cardTable[cards[0]].getSuit();
    return !std::ranges::all_of(cards, [&](int16_t c) { return cardTable[c].getSuit() == suit; });
}

class DealDrawTest : public ControllerTest {
protected:
    // Deals from the seed that `wanted` picked, after the bets are placed.
    void dealFrom(uint64_t seed) {
        seedRandomCard(seed);
        controller.cmdDeal_Click();
    }

    void holdAll() {
        for (int position = 0; position < kHandSize; ++position)
            controller.toggleHold(position);
    }
};

struct GameCase {
    int32_t variant;
    std::string handName;  // of the Test button's hand: ace, three deuces and a nine
    int winPerHand;        // at a bet of five
};

class WholeGameTest : public DealDrawTest, public ::testing::WithParamInterface<GameCase> {};

TEST_P(WholeGameTest, FromBetToPayment) {
    const GameCase& c = GetParam();
    const GameInfo& game = *findGame(c.variant);
    start("1000");
    controller.cboPlaySounds_Validate(0);  // no chance sounds
    controller.picGame_Click(game);
    seedRandomCard(7);

    controller.cmdTest_Click();
    EXPECT_THAT(view.rows[0], ElementsAre(47, 49, 50, 48, 39));
    EXPECT_TRUE(isInState(view, TableState::kAwaitingDraw));
    holdAll();
    EXPECT_EQ(view.rows[1], view.rows[0]);
    controller.cmdDeal_Click();

    for (const auto& hand : view.drawn)
        EXPECT_THAT(hand, ElementsAre(47, 49, 50, 48, 39));
    EXPECT_THAT(view.banners, Each("Cards/" + c.handName + ".gif"));
    const int totalWin = 3 * c.winPerHand;
    EXPECT_EQ(view.caption(Caption::lblLastWin), std::to_string(totalWin));
    EXPECT_EQ(credits(), std::to_string(1000 - 15 + totalWin));
    if (totalWin >= 45) {
        EXPECT_THAT(sounds.requests, ElementsAre(sound_events::kStartup, sound_events::kBigWin));
    } else {
        EXPECT_THAT(sounds.requests, ElementsAre(sound_events::kStartup));
    }
    EXPECT_EQ(view.payTable, picture_catalog::payTableFolder(game) + "5pay.gif");
    EXPECT_TRUE(isInState(view, TableState::kNoBet));
}

INSTANTIATE_TEST_SUITE_P(EveryGame, WholeGameTest,
                         ::testing::Values(GameCase{kGameJacksOrBetter, "Three of a Kind", 15},
                                           GameCase{kGameTensOrBetter, "Three of a Kind", 15},
                                           GameCase{kGameBonusPoker, "Three of a Kind", 15},
                                           GameCase{kGameDoubleBonusPoker, "Three of a Kind", 15},
                                           GameCase{kGameJokerPoker, "Three of a Kind", 10},
                                           GameCase{kGameDoubleJokerPoker, "Three of a Kind", 10},
                                           GameCase{kGameDeucesWild, "Four of a Kind", 25},
                                           GameCase{kGameDeucesAndJoker, "Four of a Kind", 15}));

TEST_F(DealDrawTest, EachHandIsPaidAtItsOwnBet) {
    start("100");
    const uint64_t seed = seedDealing(isThreeOfAKind);
    betOne(4);  // bets 2, 1, 1
    dealFrom(seed);
    holdAll();
    controller.cmdDeal_Click();

    EXPECT_THAT(view.banners, Each("Cards/Three of a Kind.gif"));
    EXPECT_EQ(view.caption(Caption::lblLastWin), "12");
    EXPECT_EQ(credits(), std::to_string(100 - 4 + 12));
    // The bet labels keep the game's bets until the next bet.
    EXPECT_EQ(view.caption(Caption::lblHand1Bet), "2");
    EXPECT_EQ(view.caption(Caption::lblBet), "4");
    EXPECT_TRUE(isInState(view, TableState::kNoBet));
    controller.cmdBetOne_Click();
    EXPECT_EQ(view.caption(Caption::lblBet), "1");
    EXPECT_EQ(view.caption(Caption::lblHand1Bet), "1");
    EXPECT_EQ(view.caption(Caption::lblHand2Bet), "0");
}

TEST_F(DealDrawTest, HandsWithoutBetAreNeitherShownNorPaid) {
    start("100");
    const uint64_t seed = seedDealing(isThreeOfAKind);
    controller.cmdBetOne_Click();  // bets 1, 0, 0
    dealFrom(seed);
    controller.toggleHold(0);
    controller.toggleHold(3);
    EXPECT_THAT(view.rows[1], Each(FakeGameView::kBack));
    for (int position : {1, 2, 4})
        controller.toggleHold(position);  // every card held
    controller.cmdDeal_Click();

    EXPECT_THAT(view.banners, ElementsAre("Cards/Three of a Kind.gif", "", ""));
    EXPECT_EQ(view.caption(Caption::lblLastWin), "3");
    EXPECT_EQ(credits(), "102");
    EXPECT_THAT(view.rows[1], Each(FakeGameView::kBack));
    EXPECT_THAT(view.rows[2], Each(FakeGameView::kBack));
}

TEST_F(DealDrawTest, LosingGameWinsNothing) {
    start("100");
    controller.cboPlaySounds_Validate(0);
    const uint64_t seed = seedDealing(isNothing);
    betOne(3);
    dealFrom(seed);
    holdAll();
    controller.cmdDeal_Click();

    EXPECT_EQ(view.caption(Caption::lblLastWin), "0");
    EXPECT_EQ(credits(), "97");
    EXPECT_THAT(view.banners, Each(""));
    EXPECT_THAT(sounds.requests, ElementsAre(sound_events::kStartup));
}

TEST_F(DealDrawTest, HeldCardsStayInEveryHandAndReplacementsAreNew) {
    start("100");
    seedRandomCard(11);
    controller.cmdMaxBet_Click();
    const FiveCards dealt = view.dealt;
    controller.toggleHold(0);
    controller.toggleHold(2);
    EXPECT_THAT(view.markers, ElementsAre(true, false, true, false, false));
    EXPECT_EQ(view.rows[1][0], dealt[0]);
    EXPECT_EQ(view.rows[2][2], dealt[2]);
    EXPECT_EQ(view.rows[2][1], FakeGameView::kBack);
    controller.cmdDeal_Click();

    for (size_t hand = 0; hand < view.drawn.size(); ++hand) {
        const FiveCards& cards = view.drawn[hand];
        EXPECT_EQ(cards[0], dealt[0]);
        EXPECT_EQ(cards[2], dealt[2]);
        for (int position : {1, 3, 4}) {
            EXPECT_EQ(std::ranges::count(dealt, cards[position]), 0) << hand << ':' << position;
        }
        EXPECT_EQ(view.rows[hand], cards);
    }
    // The markers stay up after the draw until the next bet.
    EXPECT_THAT(view.markers, ElementsAre(true, false, true, false, false));
}

TEST_F(DealDrawTest, HoldAndReleaseRestoreTheCardBack) {
    start();
    controller.cmdMaxBet_Click();
    controller.toggleHold(3);
    EXPECT_TRUE(view.markers[3]);
    EXPECT_EQ(view.rows[1][3], view.rows[0][3]);
    EXPECT_EQ(view.rows[2][3], view.rows[0][3]);

    controller.toggleHold(3);

    EXPECT_FALSE(view.markers[3]);
    EXPECT_EQ(view.rows[1][3], FakeGameView::kBack);
    EXPECT_EQ(view.rows[2][3], FakeGameView::kBack);
}

TEST_F(DealDrawTest, HoldsOnlyBetweenDealAndDraw) {
    start();
    const auto rowsAtStart = view.rows;
    controller.toggleHold(1);
    controller.cmdBetOne_Click();
    controller.toggleHold(1);
    EXPECT_THAT(view.markers, Each(false));
    EXPECT_EQ(view.rows, rowsAtStart);

    controller.cmdDeal_Click();
    controller.cmdDeal_Click();
    const auto rowsAfterDraw = view.rows;
    controller.toggleHold(1);
    EXPECT_THAT(view.markers, Each(false));
    EXPECT_EQ(view.rows, rowsAfterDraw);
}

TEST_F(DealDrawTest, StateTableHoldsAfterEveryHandler) {
    start("200");
    view.dialogScript = {{DialogStep::kCancel, ""}, {DialogStep::kCancel, ""}};
    EXPECT_TRUE(isInState(view, TableState::kNoBet));

    const std::vector<std::pair<std::function<void()>, TableState>> steps{
        {[&] { controller.cmdSpeed_Click(); }, TableState::kNoBet},
        {[&] { controller.cmdAbout_Click(); }, TableState::kNoBet},
        {[&] { controller.cboPlaySounds_Validate(2); }, TableState::kNoBet},
        {[&] { controller.cmdReset_Click(); }, TableState::kNoBet},
        {[&] { controller.picGame_Click(kGames[6]); }, TableState::kNoBet},
        {[&] { controller.toggleHold(0); }, TableState::kNoBet},
        {[&] { controller.cmdBetOne_Click(); }, TableState::kBetting},
        {[&] { controller.cmdBetOne_Click(); }, TableState::kBetting},
        {[&] { controller.picGame_Click(kGames[0]); }, TableState::kBetting},
        {[&] { controller.cmdReset_Click(); }, TableState::kBetting},
        {[&] { controller.cmdSpeed_Click(); }, TableState::kBetting},
        {[&] { controller.cmdDeal_Click(); }, TableState::kAwaitingDraw},
        {[&] { controller.toggleHold(4); }, TableState::kAwaitingDraw},
        {[&] { controller.cmdAbout_Click(); }, TableState::kAwaitingDraw},
        {[&] { controller.cboPlaySounds_Validate(0); }, TableState::kAwaitingDraw},
        {[&] { controller.cmdReset_Click(); }, TableState::kAwaitingDraw},
        {[&] { controller.cmdDeal_Click(); }, TableState::kNoBet},
        {[&] { controller.cmdMaxBet_Click(); }, TableState::kAwaitingDraw},
        {[&] { controller.cmdDeal_Click(); }, TableState::kNoBet},
        {[&] { controller.cmdTest_Click(); }, TableState::kAwaitingDraw},
        {[&] { controller.cmdTest_Click(); }, TableState::kAwaitingDraw},
        {[&] { controller.cmdDeal_Click(); }, TableState::kNoBet},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].first();
        EXPECT_TRUE(isInState(view, steps[i].second)) << "after step " << i;
    }
}

TEST_F(DealDrawTest, TestButtonRefusedWhileAwaitingDrawKeepsMaxBetOff) {
    start("5");
    betOne(3);
    controller.cmdDeal_Click();
    ASSERT_EQ(credits(), "2");

    controller.cmdTest_Click();

    EXPECT_EQ(view.resetDialogsShown, 1);
    EXPECT_TRUE(isInState(view, TableState::kAwaitingDraw));
    EXPECT_THAT(view.rows[0], ElementsAre(47, 49, 50, 48, 39));
}

}  // namespace
