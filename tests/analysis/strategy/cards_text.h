#pragma once

// Deals written as players write cards: "As Td 9h 2c Jk".

#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "analysis/hold_values.h"
#include "core/card_names.h"

inline int16_t cardOfText(std::string_view text) {
    const std::optional<int16_t> code = cardOfName(text);
    if (!code)
        throw std::invalid_argument("not a card: " + std::string(text));
    return *code;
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
