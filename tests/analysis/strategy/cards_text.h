#pragma once

// Deals written as players write cards: "As Td 9h 2c X1" (rank A, 2-9, T, J, Q, K and suit s, h,
// d, c; X1 and X2 the two jokers).

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "analysis/hold_values.h"
#include "core/card_codes.h"

inline int16_t cardOfText(std::string_view text) {
    if (text == "X1")
        return kFirstJokerCode;
    if (text == "X2")
        return kSecondJokerCode;
    const std::string_view ranks = "A23456789TJQK";
    const std::string_view suits = "shdc";
    const size_t rank = ranks.find(text.at(0));
    const size_t suit = suits.find(text.at(1));
    if (text.size() != 2 || rank == std::string_view::npos || suit == std::string_view::npos)
        throw std::invalid_argument("not a card: " + std::string(text));
    return codeOf(static_cast<int16_t>(rank + 1), static_cast<int16_t>(suit + kFirstSuit));
}

// The deal of the kept cards followed by the discarded ones, and the mask that keeps the first.
struct HeldDeal {
    Deal dealt{};
    uint8_t heldMask = 0;
};

inline HeldDeal heldDealOf(const std::string& held, const std::string& discarded) {
    HeldDeal result;
    int position = 0;
    for (const std::string* cards : {&held, &discarded}) {
        std::istringstream words(*cards);
        for (std::string word; words >> word; ++position) {
            result.dealt.at(position) = cardOfText(word);
            if (cards == &held)
                result.heldMask |= static_cast<uint8_t>(1u << position);
        }
    }
    if (position != 5)
        throw std::invalid_argument("not five cards: " + held + " | " + discarded);
    return result;
}
