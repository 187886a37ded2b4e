#include "control/win_sound.h"

#include "control/sound_requests.h"
#include "core/constants.h"

namespace {

constexpr int16_t kSuperWin = 100;
constexpr int16_t kBigWin = 45;
constexpr int16_t kSmallWin = 20;
constexpr int16_t kHighestNothing = 9;
constexpr int16_t kChanceDie = 5;  // randomCard(5): six faces, 0..5

}  // namespace

std::string_view winSound(int32_t totalWin, int16_t soundLevel) {
    if (totalWin >= kSuperWin)
        return sound_events::kSuper;
    if (totalWin >= kBigWin)
        return sound_events::kBigWin;
    if (randomCard(kChanceDie) < soundLevel && totalWin >= kSmallWin) {
        return sound_events::kSmallWin;
    }
    if (randomCard(kChanceDie) < soundLevel && totalWin <= kHighestNothing) {
        return sound_events::kNothing;
    }
    return {};
}
