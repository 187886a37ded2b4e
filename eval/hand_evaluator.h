#pragma once

// The evaluator front: names a hand under the rules of the selected game.

#include <cstdint>
#include <span>
#include <string_view>

class cHandEvaluator {
public:
    // Creates the four evaluators. Call once before the first evaluateHand.
    void HE_Initialize();

    // The name of the hand in hand[0..4] under the game gameVariant selects, with that game's
    // minimum hand and four-of-a-kind split applied; empty for a losing hand and for an unknown
    // game. For a known game the five codes are left sorted ascending. Allocates nothing.
    std::string_view evaluateHand(std::span<int16_t, 5> hand) const;
};
