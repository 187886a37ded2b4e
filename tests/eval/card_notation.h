#pragma once

// Readable hands for tests: "Ah Td 2c 9s Jk" names the ace of hearts, ten of diamonds, deuce of
// clubs, nine of spades and the joker of code 52 ("Jk2" is the joker of code 53). Ranks are
// A 2 3 4 5 6 7 8 9 T J Q K, suits s h d c. The codes follow the card table's layout.

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/card_codes.h"

using FiveCodes = std::array<int16_t, 5>;

inline int16_t cardCode(std::string_view text) {
    if (text == "Jk")
        return kFirstJokerCode;
    if (text == "Jk2")
        return kSecondJokerCode;
    constexpr std::string_view kRanks = "A23456789TJQK";
    constexpr std::string_view kSuits = "shdc";
    const auto rank = text.size() == 2 ? kRanks.find(text[0]) : std::string_view::npos;
    const auto suit = text.size() == 2 ? kSuits.find(text[1]) : std::string_view::npos;
    if (rank == std::string_view::npos || suit == std::string_view::npos) {
        throw std::invalid_argument("bad card " + std::string(text));
    }
    return codeOf(static_cast<int16_t>(kAce + rank), static_cast<int16_t>(kFirstSuit + suit));
}

// Five space-separated cards in the notation above.
inline FiveCodes handOf(std::string_view text) {
    FiveCodes codes{};
    size_t start = 0;
    for (int16_t& code : codes) {
        const size_t end = std::min(text.find(' ', start), text.size());
        code = cardCode(text.substr(start, end - start));
        start = end + 1;
    }
    if (start <= text.size())
        throw std::invalid_argument("more than five cards");
    return codes;
}
