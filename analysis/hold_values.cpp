#include "analysis/hold_values.h"

#include <algorithm>
#include <numeric>

#include "analysis/combinations.h"

std::strong_ordering compareValues(const HoldValue& a, const HoldValue& b) {
    // A pay is at most C(49, 5) < 2^21 draws times 1.5 million a draw (five credits on each of
    // three hands at 100,000 a credit), so each cross product stays below 5.5e18, within 63 bits.
    return a.totalPay * b.drawCount <=> b.totalPay * a.drawCount;
}

PerClass payPerCredit(const Game& game) {
    PerClass pay{};
    std::ranges::copy(game.perCreditByClass(), pay.begin());
    return pay;
}

bool ranksBefore(const HoldValue& a, const HoldValue& b) {
    const std::strong_ordering order = compareValues(a, b);
    if (order != 0)
        return order > 0;
    if (a.heldCount() != b.heldCount())
        return a.heldCount() < b.heldCount();
    return a.heldMask < b.heldMask;
}

std::array<HoldValue, 32> valueHolds(const GameTables& tables, const Deal& dealt) {
    return valueHolds(tables, dealt, payPerCredit(tables.game()));
}

std::array<HoldValue, 32> valueHolds(const GameTables& tables, const Deal& dealt,
                                     const PerClass& pay) {
    // Work on the cards in ascending order, then give every hold its mask in deal order.
    std::array<int, 5> order{};
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return dealt[a] < dealt[b]; });

    // contains[s]: the hands of each class that contain the sorted cards of subset s.
    std::array<std::array<int32_t, kMaxPayClasses>, 32> exact{};
    for (int subset = 0; subset < 32; ++subset) {
        std::array<int16_t, 5> cards{};
        int size = 0;
        for (int i = 0; i < 5; ++i) {
            if (subset >> i & 1)
                cards[size++] = dealt[order[i]];
        }
        exact[subset] = tables.handsContaining({cards.data(), static_cast<size_t>(size)});
    }
    // Inclusion and exclusion: the hands that contain subset s and none of the other dealt cards
    // are those containing s, less those containing s and one more dealt card, and so on.
    for (int bit = 1; bit < 32; bit <<= 1) {
        for (int subset = 0; subset < 32; ++subset) {
            if ((subset & bit) == 0) {
                for (int c = 0; c < kMaxPayClasses; ++c)
                    exact[subset][c] -= exact[subset | bit][c];
            }
        }
    }

    const Game& game = tables.game();
    const int cardsLeft = game.deckSize() - 5;
    std::array<HoldValue, 32> holds{};
    for (int subset = 0; subset < 32; ++subset) {
        uint8_t mask = 0;
        for (int i = 0; i < 5; ++i) {
            if (subset >> i & 1)
                mask |= static_cast<uint8_t>(1 << order[i]);
        }
        HoldValue& hold = holds[mask];
        hold.heldMask = mask;
        hold.outcomes = exact[subset];
        hold.drawCount = combinations::choose(cardsLeft, 5 - std::popcount(mask));
        for (int c = 0; c < kMaxPayClasses; ++c)
            hold.totalPay += int64_t{hold.outcomes[c]} * pay[c];
    }
    return holds;
}

const HoldValue& bestHold(std::span<const HoldValue, 32> holds) {
    return *std::min_element(holds.begin(), holds.end(), ranksBefore);
}

std::array<HoldValue, 32> rankHolds(const GameTables& tables, const Deal& dealt) {
    return rankHolds(tables, dealt, payPerCredit(tables.game()));
}

std::array<HoldValue, 32> rankHolds(const GameTables& tables, const Deal& dealt,
                                    const PerClass& pay) {
    std::array<HoldValue, 32> holds = valueHolds(tables, dealt, pay);
    std::sort(holds.begin(), holds.end(), ranksBefore);
    return holds;
}
