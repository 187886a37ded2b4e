#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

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
    void SetUp() override { seedRandomCard(2026); }

    void expectNoRepeatsWithinDeck(const Hand& hand) const {
        std::set<int16_t> seen;
        for (int16_t code : hand) {
            if (code == kEmptySlot)
                continue;
            EXPECT_TRUE(seen.insert(code).second) << "code " << code << " twice";
            EXPECT_GE(code, 0);
            EXPECT_LE(code, deckMax);
        }
    }

    const int16_t deckMax = findGame(GetParam())->deckMax;
    cDealer dealer;
};

TEST_P(DealerTest, DealPutsTheSameFiveDistinctCardsIntoEveryHand) {
    for (int game = 0; game < 2000; ++game) {
        dealer.resetHands();
        dealer.dealCards(deckMax);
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
        dealer.dealCards(deckMax);
        const Hand dealt = dealer.m_hand1;
        for (int p = 0; p < kHandSize; ++p)
            dealer.m_discard[p] = (game >> p) & 1;
        dealer.drawCards(deckMax);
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
    const int16_t deckMax = findGame(kGameJacksOrBetter)->deckMax;
    seedRandomCard(7);
    cDealer dealer;
    dealer.dealCards(deckMax);
    const Hand dealt = dealer.m_hand1;
    dealer.m_discard.fill(false);
    seedRandomCard(99);
    const int16_t nextDraw = randomCard(51);
    seedRandomCard(99);
    dealer.drawCards(deckMax);
    EXPECT_EQ(dealer.m_hand1, dealt);
    EXPECT_EQ(dealer.m_hand2, dealt);
    EXPECT_EQ(dealer.m_hand3, dealt);
    EXPECT_EQ(randomCard(51), nextDraw);  // no draw was consumed
}

TEST(DealerHoldTest, HandsDrawIndependentlySoTheyUsuallyDiffer) {
    const int16_t deckMax = findGame(kGameJacksOrBetter)->deckMax;
    seedRandomCard(11);
    cDealer dealer;
    int sameAsOther = 0;
    int different = 0;
    for (int game = 0; game < 500; ++game) {
        dealer.resetHands();
        dealer.dealCards(deckMax);
        dealer.drawCards(deckMax);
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

// A seeded game, draw by draw. The draws are listed so that the hands can be checked by hand:
// the deal fills positions 0 to 4, skipping a code already dealt; the draw goes position by
// position and refills a replaced position in hand 1, then hand 2, then hand 3, each hand
// skipping every code in any of its slots. Drawing hand by hand, or searching the wrong slots,
// gives other hands.
struct GoldenGame {
    uint64_t seed;
    std::vector<int16_t> draws;  // every randomCard(51) of the deal and the draw, in order
    std::array<Hand, 3> hands;   // after the draw, holding positions 1 and 3
};

void PrintTo(const GoldenGame& game, std::ostream* os) {
    *os << "seed " << game.seed;
}

class GoldenGameTest : public ::testing::TestWithParam<GoldenGame> {};

TEST_P(GoldenGameTest, DealsAndDrawsPositionByPositionAcrossTheHands) {
    const GoldenGame& game = GetParam();
    const int16_t deckMax = findGame(kGameJacksOrBetter)->deckMax;
    seedRandomCard(game.seed);
    std::vector<int16_t> stream;
    for (size_t i = 0; i <= game.draws.size(); ++i)
        stream.push_back(randomCard(deckMax));
    ASSERT_TRUE(std::equal(game.draws.begin(), game.draws.end(), stream.begin()))
        << "the generator gives other draws for this seed";

    seedRandomCard(game.seed);
    cDealer dealer;
    dealer.dealCards(deckMax);
    dealer.m_discard = {true, false, true, false, true};
    dealer.drawCards(deckMax);

    EXPECT_EQ(dealer.m_hand1, game.hands[0]);
    EXPECT_EQ(dealer.m_hand2, game.hands[1]);
    EXPECT_EQ(dealer.m_hand3, game.hands[2]);
    EXPECT_EQ(randomCard(deckMax), stream.back()) << "the deal and the draw took other draws";
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, GoldenGameTest,
    ::testing::Values(
        // Hand 2 skips 38, dealt at position 3, twice; hand 3 skips 35, dealt at position 4,
        // and 37, held at position 1; hand 2 skips 5, replaced at position 0.
        GoldenGame{
            2,
            {5, 37, 9, 38, 35, 12, 33, 11, 31, 38, 38, 18, 35, 49, 51, 5, 34, 37, 20},
            {Hand{12, 37, 31, 38, 51, 5, -1, 9, -1, 35}, Hand{33, 37, 18, 38, 34, 5, -1, 9, -1, 35},
             Hand{11, 37, 49, 38, 20, 5, -1, 9, -1, 35}}},
        // The deal skips 34 and 48, dealt before; hand 1 skips 45, dealt at position 4, and
        // hand 2 skips 34, the card it is replacing.
        GoldenGame{17,
                   {34, 35, 48, 50, 34, 48, 45, 45, 28, 34, 0, 49, 21, 11, 17, 5, 4, 9},
                   {Hand{28, 35, 21, 50, 5, 34, -1, 48, -1, 45},
                    Hand{0, 35, 11, 50, 4, 34, -1, 48, -1, 45},
                    Hand{49, 35, 17, 50, 9, 34, -1, 48, -1, 45}}}),
    [](const auto& info) { return "Seed" + std::to_string(info.param.seed); });

TEST(DealerUniformityTest, DealtAndDrawnCardsAreUniform) {
    const int16_t deckMax = findGame(kGameDoubleJokerPoker)->deckMax;
    cDealer dealer;  // unseeded: the generator as the game uses it
    std::vector<int64_t> dealt(54, 0), drawn(54, 0);
    for (int game = 0; game < 20000; ++game) {
        dealer.resetHands();
        dealer.dealCards(deckMax);
        for (int p = 0; p < kHandSize; ++p)
            ++dealt[dealer.m_hand1[p]];
        dealer.drawCards(deckMax);
        for (int p = 0; p < kHandSize; ++p)
            ++drawn[dealer.m_hand3[p]];
    }
    EXPECT_GT(chiSquareUniform(dealt).pValue, kUniformityRejectPValue);
    EXPECT_GT(chiSquareUniform(drawn).pValue, kUniformityRejectPValue);
}

}  // namespace
