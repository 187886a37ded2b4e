/*
 * Checks winSound, which picks a sound from the total win and a level from 0 to 5. Wins of 100 or
 * more always get kSuper, and wins from 45 to 99 always get kBigWin, whatever the level. Lower
 * wins get a sound only with a chance of level in 6: kSmallWin from 20 to 44, none from 10 to 19,
 * and kNothing from 0 to 9. An empty name means no sound.
 */
#include "control/win_sound.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "control/sound_requests.h"
#include "core/constants.h"

namespace {

// How often each sound is chosen over many draws at one win and level.
std::map<std::string, int> tally(int16_t totalWin, int16_t level, int draws) {
    // Counts the name of every choice, with the empty string standing for no sound.
    std::map<std::string, int> counts;
    for (int i = 0; i < draws; ++i)
        ++counts[std::string(winSound(totalWin, level))];
    return counts;
}

struct SoundCase {
    int16_t totalWin;
    std::string_view chanceSound;  // requested with a chance of level in 6; empty: none
};

class WinSoundChanceTest : public ::testing::TestWithParam<SoundCase> {};

TEST_P(WinSoundChanceTest, ChanceIsLevelInSix) {
    const SoundCase& c = GetParam();
    constexpr int kDraws = 12000;
    // A fixed seed makes the random choices, and so the tallies, repeat from run to run.
    seedRandomCard(99);
    for (int16_t level = 0; level <= 5; ++level) {
        int chosen = 0;
        for (const auto& [sound, count] : tally(c.totalWin, level, kDraws)) {
            if (sound.empty())
                continue;
            EXPECT_EQ(sound, c.chanceSound) << "W " << c.totalWin;
            chosen += count;
        }
        // At level 0 the chance is zero. At level 3, for example, about half of the 12000 draws
        // should choose the sound, and 0.02 allows 240 either way.
        if (c.chanceSound.empty() || level == 0) {
            EXPECT_EQ(chosen, 0) << "W " << c.totalWin << " level " << level;
        } else {
            EXPECT_NEAR(static_cast<double>(chosen) / kDraws, level / 6.0, 0.02)
                << "W " << c.totalWin << " level " << level;
        }
    }
}

// The wins sit on the edges of each range: 44 and 20 for kSmallWin, 19 and 10 for silence, 9 and 0
// for kNothing.
INSTANTIATE_TEST_SUITE_P(Wins, WinSoundChanceTest,
                         ::testing::Values(SoundCase{44, sound_events::kSmallWin},
                                           SoundCase{20, sound_events::kSmallWin},
                                           SoundCase{19, ""}, SoundCase{10, ""},
                                           SoundCase{9, sound_events::kNothing},
                                           SoundCase{0, sound_events::kNothing}));

// 100 and 45 are the lowest wins of the two fixed sounds, and these hold even at level 0.
TEST(WinSoundTest, BigWinsAlwaysSoundAtEveryLevel) {
    for (int16_t level = 0; level <= 5; ++level) {
        EXPECT_EQ(winSound(100, level), sound_events::kSuper);
        EXPECT_EQ(winSound(4000, level), sound_events::kSuper);
        EXPECT_EQ(winSound(99, level), sound_events::kBigWin);
        EXPECT_EQ(winSound(45, level), sound_events::kBigWin);
    }
}

}  // namespace
