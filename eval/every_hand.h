#pragma once

// Walks every five-card hand of a deck, as the census tool, the exhaustive tests and the
// benchmarks need.

#include <array>
#include <cstdint>
#include <utility>

// Calls visit(hand) once for every combination of five different codes from 0..deckMax, each
// hand's codes ascending, in lexicographic order. visit receives a const array of five codes.
template <typename Visit>
void forEveryHand(int16_t deckMax, Visit&& visit) {
    std::array<int16_t, 5> h{};
    for (h[0] = 0; h[0] <= deckMax; ++h[0]) {
        for (h[1] = h[0] + 1; h[1] <= deckMax; ++h[1]) {
            for (h[2] = h[1] + 1; h[2] <= deckMax; ++h[2]) {
                for (h[3] = h[2] + 1; h[3] <= deckMax; ++h[3]) {
                    for (h[4] = h[3] + 1; h[4] <= deckMax; ++h[4])
                        visit(std::as_const(h));
                }
            }
        }
    }
}
