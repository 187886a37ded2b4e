#pragma once

// Which sound follows a draw.

#include <cstdint>
#include <string_view>

// The event to request after a draw that won totalWin credits at sound level soundLevel (0..5),
// or the empty name for none: "super" from 100, "big win" from 45 to 99; otherwise "small win"
// (20 to 44) and "nothing" (0 to 9) each with a chance of soundLevel in 6. Draws randomCard(5)
// once or twice below 45 and never from 45.
std::string_view winSound(int32_t totalWin, int16_t soundLevel);
