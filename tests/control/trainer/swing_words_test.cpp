// The player's results against their holds' average, in the words the statistics window shows.

#include "control/trainer/swing_words.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SwingWordsTest, SaysTheResultsAndHowFarApartTheyAreInAPlayersWords) {
    // 12 games, 37 won, an average of 50 and variance 100: the deviation is 10, so (37 - 50) / 10
    // reads as 1.3 below.
    EXPECT_EQ(swingWords({12, 37, 50.0, 100.0}),
              "Over 12 games your holds would win 50.00 credits on average; you won 37. That is "
              "1.3 standard deviations below what your holds would give on average: ordinary "
              "luck.");
    // One game takes the singular; 0.05 short against a deviation of about 1.58 rounds to 0.0,
    // which reads as right on.
    EXPECT_EQ(swingWords({1, 0, 0.05, 2.5}),
              "Over 1 game your holds would win 0.05 credits on average; you won 0. That is right "
              "on what your holds would give.");
}

// The bands go by the distance as written, to a tenth; a standard deviation of 10 credits.
TEST(SwingWordsTest, NamesTheLuckByBandsAboveAndBelow) {
    // All cases use variance 100, a deviation of 10: 0.4 apart rounds to 0.0, 0.6 to 0.1, 21 to
    // 2.1 and 31 to 3.1, so 2.0 is still ordinary, 3.0 still unusual and anything beyond very
    // rare.
    const struct {
        double expected;
        int64_t won;
        const char* ending;
    } cases[] = {
        {50.4, 50, "That is right on what your holds would give."},
        {49.6, 50, "That is right on what your holds would give."},
        {50.6, 50,
         "0.1 standard deviations below what your holds would give on average: ordinary luck."},
        {50.0, 70,
         "2.0 standard deviations above what your holds would give on average: ordinary luck."},
        {50.0, 30,
         "2.0 standard deviations below what your holds would give on average: ordinary luck."},
        {50.0, 71,
         "2.1 standard deviations above what your holds would give on average: unusual luck."},
        {50.0, 20,
         "3.0 standard deviations below what your holds would give on average: unusual luck."},
        {50.0, 81,
         "3.1 standard deviations above what your holds would give on average: very rare luck."},
        {90.0, 0,
         "9.0 standard deviations below what your holds would give on average: very rare luck."},
    };
    for (const auto& c : cases) {
        // Only the ending is checked, with 40 games each time.
        const std::string words = swingWords({40, c.won, c.expected, 100.0});
        EXPECT_TRUE(words.ends_with(c.ending)) << words;
    }
}

TEST(SwingWordsTest, WithoutASpreadToMeasureByAsksForMoreHands) {
    // No games, or games played with a variance of 0, leave no deviation to divide by.
    for (const SwingFigures& none : {SwingFigures{}, SwingFigures{3, 4, 4.0, 0.0}})
        EXPECT_EQ(swingWords(none),
                  "Play a few hands to compare your results with your holds' average");
}

}  // namespace
