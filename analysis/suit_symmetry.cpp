#include "analysis/suit_symmetry.h"

#include <array>

#include "core/card_codes.h"

namespace {

// Where each card lands in ranksBySuit: its suit's index and its rank's bit, bit v for the card of
// natural value v (ace 1 .. king 13). A joker has no suit: it adds no bit.
struct SuitBit {
    uint8_t suit = 0;
    uint16_t bit = 0;
};

constexpr std::array<SuitBit, kCardCount> kSuitBits = [] {
    std::array<SuitBit, kCardCount> bits{};
    for (int16_t code = 0; code < kCardCount; ++code) {
        if (!isJoker(code))
            bits[code] = {static_cast<uint8_t>(suitOf(code) - kFirstSuit),
                          static_cast<uint16_t>(1u << rankOf(code))};
    }
    return bits;
}();

// The ranks each suit holds, as bits.
std::array<uint16_t, kSuitCount> ranksBySuit(const Deal& cards) {
    std::array<uint16_t, kSuitCount> ranks{};
    for (int16_t code : cards)
        ranks[kSuitBits[code].suit] |= kSuitBits[code].bit;
    return ranks;
}

}  // namespace

int suitClassSize(const Deal& ascending) {
    const std::array<uint16_t, kSuitCount> ranks = ranksBySuit(ascending);
    // 24 renamings, of which those that only swap suits holding the same ranks give the same deal.
    int size = 24;
    int run = 1;
    for (int suit = 1; suit < kSuitCount; ++suit) {
        if (ranks[suit] > ranks[suit - 1])
            return 0;
        run = ranks[suit] == ranks[suit - 1] ? run + 1 : 1;
        size /= run;
    }
    return size;
}
