#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/constants.h"
#include "core/dealer.h"
#include "core/games.h"
#include "uniformity.h"

namespace {

std::set<int16_t> cardsOf(const Hand& hand) {
    return {hand.begin(), hand.begin() + kHandSize};
}

class DealerTest : public ::testing::TestWithParam<int32_t> {
protected:
    void SetUp() override {
        buildCardTable();
        selectGame(*findGame(GetParam()));
        seedRandomCard(2026);
    }

    static void expectNoRepeatsWithinDeck(const Hand& hand) {
        std::set<int16_t> seen;
        for (int16_t code : hand) {
            if (code == kEmptySlot)
                continue;
            EXPECT_TRUE(seen.insert(code).second) << "code " << code << " twice";
            EXPECT_GE(code, 0);
            EXPECT_LE(code, deckMax);
        }
    }

    cDealer dealer;
};

TEST_P(DealerTest, DealPutsTheSameFiveDistinctCardsIntoEveryHand) {
    for (int game = 0; game < 2000; ++game) {
        dealer.resetHands();
        dealer.dealCards();
        EXPECT_EQ(dealer.m_hand1, dealer.m_hand2);
        EXPECT_EQ(dealer.m_hand1, dealer.m_hand3);
        EXPECT_EQ(cardsOf(dealer.m_hand1).size(), 5u);
        for (int slot = kHandSize; slot < 10; ++slot)
            ASSERT_EQ(dealer.m_hand1[slot], kEmptySlot);
        expectNoRepeatsWithinDeck(dealer.m_hand1);
    }
}

TEST_P(DealerTest, DrawReplacesUnheldCardsFromEachHandsOwnDeck) {
    for (int game = 0; game < 2000; ++game) {
        dealer.resetHands();
        dealer.dealCards();
        const Hand dealt = dealer.m_hand1;
        for (int p = 0; p < kHandSize; ++p)
            dealer.m_discard[p] = (game >> p) & 1;
        dealer.drawCards();
        for (const Hand* hand : {&dealer.m_hand1, &dealer.m_hand2, &dealer.m_hand3}) {
            expectNoRepeatsWithinDeck(*hand);
            for (int p = 0; p < kHandSize; ++p) {
                if (dealer.m_discard[p]) {
                    EXPECT_EQ((*hand)[p + kHandSize], dealt[p]);  // the replaced card is kept
                    EXPECT_FALSE(cDealer::isCardInHand((*hand)[p], dealt, kHandSize));
                } else {
                    EXPECT_EQ((*hand)[p], dealt[p]);
                    EXPECT_EQ((*hand)[p + kHandSize], kEmptySlot);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllDecks, DealerTest,
                         ::testing::Values(kGameJacksOrBetter, kGameJokerPoker,
                                           kGameDoubleJokerPoker));

TEST(DealerHoldTest, HoldingAllFiveDrawsNothing) {
    buildCardTable();
    selectGame(*findGame(kGameJacksOrBetter));
    seedRandomCard(7);
    cDealer dealer;
    dealer.dealCards();
    const Hand dealt = dealer.m_hand1;
    dealer.m_discard.fill(false);
    seedRandomCard(99);
    const int16_t nextDraw = randomCard(51);
    seedRandomCard(99);
    dealer.drawCards();
    EXPECT_EQ(dealer.m_hand1, dealt);
    EXPECT_EQ(dealer.m_hand2, dealt);
    EXPECT_EQ(dealer.m_hand3, dealt);
    EXPECT_EQ(randomCard(51), nextDraw);  // no draw was consumed
}

TEST(DealerHoldTest, HandsDrawIndependentlySoTheyUsuallyDiffer) {
    buildCardTable();
    selectGame(*findGame(kGameJacksOrBetter));
    seedRandomCard(11);
    cDealer dealer;
    int sameAsOther = 0;
    int different = 0;
    for (int game = 0; game < 500; ++game) {
        dealer.resetHands();
        dealer.dealCards();
        dealer.drawCards();
        different += cardsOf(dealer.m_hand1) != cardsOf(dealer.m_hand2);
        for (int p = 0; p < kHandSize; ++p)
            sameAsOther += dealer.m_hand1[p] == dealer.m_hand2[p];
    }
    EXPECT_GT(different, 490);
    EXPECT_GT(sameAsOther, 0);  // a new card may turn up in two hands
}

TEST(DealerHoldTest, IsCardInHandSearchesTheGivenSlots) {
    cDealer dealer;
    EXPECT_TRUE(cDealer::isCardInHand(kEmptySlot, dealer.m_hand1, 10));
    Hand hand;
    hand.fill(kEmptySlot);
    hand[9] = 17;
    EXPECT_TRUE(cDealer::isCardInHand(17, hand, 10));
    EXPECT_FALSE(cDealer::isCardInHand(17, hand, 9));
    EXPECT_FALSE(cDealer::isCardInHand(18, hand, 10));
}

TEST(DealerUniformityTest, DealtAndDrawnCardsAreUniform) {
    buildCardTable();
    selectGame(*findGame(kGameDoubleJokerPoker));
    cDealer dealer;  // unseeded: the generator as the game uses it
    std::vector<int64_t> dealt(54, 0), drawn(54, 0);
    for (int game = 0; game < 20000; ++game) {
        dealer.resetHands();
        dealer.dealCards();
        for (int p = 0; p < kHandSize; ++p)
            ++dealt[dealer.m_hand1[p]];
        dealer.drawCards();
        for (int p = 0; p < kHandSize; ++p)
            ++drawn[dealer.m_hand3[p]];
    }
    EXPECT_GT(chiSquareUniform(dealt).pValue, kUniformityRejectPValue);
    EXPECT_GT(chiSquareUniform(drawn).pValue, kUniformityRejectPValue);
}

}  // namespace
