// Card names as players write them, read and written back.

#include "core/card_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/card_codes.h"

namespace {

struct Notation {
    std::string written;
    int16_t value;  // natural value, kFirstJokerValue and above for the jokers
    int16_t suit;
    std::string canonical;
};

TEST(CardNamesTest, ReadsEveryNotationAndWritesTheCanonicalOne) {
    const std::vector<Notation> notations{{"As", kAce, kSpades, "As"},
                                          {"ah", kAce, kHearts, "Ah"},
                                          {"2d", 2, kDiamonds, "2d"},
                                          {"9C", 9, kClubs, "9c"},
                                          {"Ts", kTen, kSpades, "Ts"},
                                          {"10h", kTen, kHearts, "Th"},
                                          {"tD", kTen, kDiamonds, "Td"},
                                          {"jc", kJack, kClubs, "Jc"},
                                          {"Q♠", kQueen, kSpades, "Qs"},
                                          {"k♥", kKing, kHearts, "Kh"},
                                          {"10♦", kTen, kDiamonds, "Td"},
                                          {"3♣", kThree, kClubs, "3c"},
                                          {"Jk", kFirstJokerValue, kJokerSuit, "Jk"},
                                          {"JK2", kFirstJokerValue + 1, kJokerSuit, "Jk2"}};
    for (const Notation& n : notations) {
        SCOPED_TRACE(n.written);
        const std::optional<int16_t> code = cardOfName(n.written);
        ASSERT_TRUE(code.has_value());
        EXPECT_EQ(rankOf(*code), n.value);
        EXPECT_EQ(suitOf(*code), n.suit);
        EXPECT_EQ(cardName(*code), n.canonical);
    }
}

TEST(CardNamesTest, EveryCodeReadsBackFromItsName) {
    for (int16_t code = 0; code < kCardCount; ++code)
        EXPECT_EQ(cardOfName(cardName(code)), code) << code;
}

TEST(CardNamesTest, RejectsTextThatNamesNoCard) {
    for (const char* text : {"", "A", "s", "1s", "11h", "Ax", "Ass", "10", "Jk3", "Jk1", "X1",
                             "Kd ", " Kd", "♠A", "A♠♠", "Bh", "0c"})
        EXPECT_FALSE(cardOfName(text).has_value()) << '"' << text << '"';
}

}  // namespace
