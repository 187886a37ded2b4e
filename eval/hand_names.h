#pragma once

// The names of poker hands as players read them: the window shows them, each winning name is also
// the base name of its result banner picture, and the tool and the settings file write them. The
// empty name is a losing hand. Everywhere else a hand travels as its HandRank.

#include <array>
#include <string_view>

#include "core/hand_rank.h"

namespace hand_names {

inline constexpr std::string_view kNone = "";
inline constexpr std::string_view kFiveWild = "Five Wild";
inline constexpr std::string_view kNaturalRoyalFlush = "Natural Royal Flush";
inline constexpr std::string_view kRoyalFlush = "Royal Flush";
inline constexpr std::string_view kFourDeuces = "Four Deuces";
inline constexpr std::string_view kWildRoyalFlush = "Wild Royal Flush";
inline constexpr std::string_view kFiveOfAKind = "Five of a Kind";
inline constexpr std::string_view kStraightFlush = "Straight Flush";
inline constexpr std::string_view kFourAces = "Four Aces";
inline constexpr std::string_view kFourOfAKind234 = "Four of a Kind - 2,3,4";
inline constexpr std::string_view kFourOfAKind5ToK = "Four of a Kind - 5 to K";
inline constexpr std::string_view kFourOfAKind = "Four of a Kind";
inline constexpr std::string_view kFullHouse = "Full House";
inline constexpr std::string_view kFlush = "Flush";
inline constexpr std::string_view kStraight = "Straight";
inline constexpr std::string_view kThreeOfAKind = "Three of a Kind";
inline constexpr std::string_view kTwoPair = "Two Pair";
inline constexpr std::string_view kJacksOrBetter = "Jacks or Better";
inline constexpr std::string_view kTensOrBetter = "Tens or Better";
inline constexpr std::string_view kKingsOrBetter = "Kings or Better";

// By HandRank: the empty name, then every winning name, strongest first.
inline constexpr std::array<std::string_view, kHandRankCount> kByRank{
    kNone,       kFiveWild,       kNaturalRoyalFlush, kRoyalFlush,
    kFourDeuces, kWildRoyalFlush, kFiveOfAKind,       kStraightFlush,
    kFourAces,   kFourOfAKind234, kFourOfAKind5ToK,   kFourOfAKind,
    kFullHouse,  kFlush,          kStraight,          kThreeOfAKind,
    kTwoPair,    kJacksOrBetter,  kTensOrBetter,      kKingsOrBetter,
};

}  // namespace hand_names

// The name of the hand; empty for HandRank::none.
constexpr std::string_view handName(HandRank rank) {
    return hand_names::kByRank[static_cast<size_t>(rank)];
}

static_assert(handName(HandRank::kingsOrBetter) == hand_names::kKingsOrBetter);
static_assert(handName(HandRank::fourOfAKind234) == hand_names::kFourOfAKind234);
