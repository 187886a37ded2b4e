#include "analysis/suit_symmetry.h"

#include <array>

#include "core/constants.h"

namespace {

constexpr int kFirstAceCode = 44;
constexpr int kFirstJokerCode = 52;
constexpr int kRanksPerSuitBelowAce = 11;  // three to king

// The ranks each suit holds, as bits: three to king in bits 0..10, the ace 11, the deuce 12.
std::array<uint16_t, 4> ranksBySuit(const Deal& cards) {
    std::array<uint16_t, 4> ranks{};
    for (int16_t code : cards) {
        if (code < kFirstAceCode) {
            ranks[code / kRanksPerSuitBelowAce] |= uint16_t(1u << (code % kRanksPerSuitBelowAce));
        } else if (code < kFirstDeuceCode) {
            ranks[code - kFirstAceCode] |= uint16_t(1u << 11);
        } else if (code < kFirstJokerCode) {
            ranks[code - kFirstDeuceCode] |= uint16_t(1u << 12);
        }
    }
    return ranks;
}

}  // namespace

int suitClassSize(const Deal& ascending) {
    const std::array<uint16_t, 4> ranks = ranksBySuit(ascending);
    // 24 renamings, of which those that only swap suits holding the same ranks give the same deal.
    int size = 24;
    int run = 1;
    for (int suit = 1; suit < 4; ++suit) {
        if (ranks[suit] > ranks[suit - 1])
            return 0;
        run = ranks[suit] == ranks[suit - 1] ? run + 1 : 1;
        size /= run;
    }
    return size;
}
