#pragma once

// Walks the sets of card codes of a deck in rank order (see combinations.h), and the sets one
// card larger that contain a given set.

#include <array>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <utility>

#include "analysis/combinations.h"
#include "analysis/parallel_for.h"

namespace card_sets {

template <int Size>
using CardSet = std::array<int16_t, Size>;

// Calls visit(set, rank) for every set of Size codes from 0..deckSize-1 whose largest code is
// top, in rank order; the ranks visited are consecutive. Size >= 1.
template <int Size, typename Visit>
void forEachSetTopped(int16_t top, Visit&& visit) {
    CardSet<Size> set{};
    set[Size - 1] = top;
    uint32_t rank = static_cast<uint32_t>(combinations::choose(top, Size));
    // The first set under top is 0, 1, ..., Size - 2, top; each step moves to the next set in
    // rank order, like counting with digits that must stay strictly increasing.
    for (int i = 0; i < Size - 1; ++i)
        set[i] = static_cast<int16_t>(i);
    while (true) {
        visit(std::as_const(set), rank);
        ++rank;
        int i = 0;
        while (i < Size - 1 && set[i] + 1 == set[i + 1]) {
            set[i] = static_cast<int16_t>(i);
            ++i;
        }
        if (i == Size - 1)
            return;
        ++set[i];
    }
}

// Calls work(top, thread) once for every code that can be the largest of a set of Size codes of
// the deck, spread over `threads` threads as parallelFor spreads items (thread is its index). The
// largest codes go first: they top the most sets, so the threads finish together. Once stop is
// requested the codes not yet begun are skipped.
template <int Size>
void forEachTopInParallel(int deckSize, int threads, const std::stop_token& stop,
                          const std::function<void(int16_t top, int thread)>& work) {
    parallelFor(deckSize - Size + 1, threads, [&](int64_t item, int thread) {
        if (!stop.stop_requested())
            work(static_cast<int16_t>(deckSize - 1 - item), thread);
    });
}

// Calls visit(set, rank) for every set of Size codes from 0..deckSize-1, in rank order.
template <int Size, typename Visit>
void forEachSet(int deckSize, Visit&& visit) {
    if constexpr (Size == 0) {
        visit(CardSet<0>{}, 0u);
    } else {
        for (int top = Size - 1; top < deckSize; ++top)
            forEachSetTopped<Size>(static_cast<int16_t>(top), visit);
    }
}

// Calls visit(card, rank) for every code of 0..deckSize-1 outside the ascending set, with the rank
// of the set that the card joins it to.
template <int Size, typename Visit>
void forEachLargerSet(const CardSet<Size>& set, int deckSize, Visit&& visit) {
    // base[p]: the rank of the larger set without the joining card's own term, when p members of
    // the set lie below the card (they keep their places, the others move one place up).
    std::array<int64_t, Size + 1> base{};
    for (int p = 0; p <= Size; ++p) {
        for (int i = 0; i < Size; ++i)
            base[p] += combinations::choose(set[i], i < p ? i + 1 : i + 2);
    }
    // The cards below the set's lowest member, then those between each two members, then those
    // above its top: p members lie below each of them.
    int16_t card = 0;
    for (int p = 0; p <= Size; ++p) {
        const int16_t end = p < Size ? set[p] : static_cast<int16_t>(deckSize);
        for (; card < end; ++card)
            visit(card, static_cast<uint32_t>(base[p] + combinations::choose(card, p + 1)));
        ++card;
    }
}

}  // namespace card_sets
