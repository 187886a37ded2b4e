#pragma once

// Every hand the evaluators can name, as a small type: the evaluators answer with it, a game's pay
// table lists the ranks it pays, and the names players read are looked up only where the game
// shows them (eval/hand_names.h).

#include <cstdint>

enum class HandRank : uint8_t {
    none,  // a losing hand
    fiveWild,
    naturalRoyalFlush,
    royalFlush,
    fourDeuces,
    wildRoyalFlush,
    fiveOfAKind,
    straightFlush,
    fourAces,
    fourOfAKind234,
    fourOfAKind5ToK,
    fourOfAKind,
    fullHouse,
    flush,
    straight,
    threeOfAKind,
    twoPair,
    jacksOrBetter,
    tensOrBetter,
    kingsOrBetter,
};

inline constexpr int kHandRankCount = static_cast<int>(HandRank::kingsOrBetter) + 1;
