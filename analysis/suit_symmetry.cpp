#include "analysis/suit_symmetry.h"

#include <array>

#include "core/card_codes.h"

namespace {

// The ranks each suit holds, as bits: bit v for the card of natural value v (ace 1 .. king 13).
std::array<uint16_t, kSuitCount> ranksBySuit(const Deal& cards) {
    std::array<uint16_t, kSuitCount> ranks{};
    for (int16_t code : cards) {
        if (!isJoker(code))
            ranks[suitOf(code) - kFirstSuit] |= static_cast<uint16_t>(1u << rankOf(code));
    }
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
