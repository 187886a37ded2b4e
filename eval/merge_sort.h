#pragma once

// The merge sort with which every evaluator orders card codes and card values. Stable, in place,
// and free of heap allocation: the merge buffer lives on the stack.

#include <array>
#include <cstdint>
#include <span>

using SortableFive = std::span<int16_t, 5>;

// Merges the sorted runs values[low..middle] and values[middle+1..high] into one sorted run.
// An element of the right run goes first only when it is strictly smaller, so equal elements
// keep their order; once a run is used up the rest of the other follows. Requires
// 0 <= low <= middle < high <= 4.
[[gnu::always_inline]] inline void mergeRuns(SortableFive values, int low, int middle, int high) {
    // One slot more than the elements, so that the element one past the right run lies inside
    // the buffer and the compiler may load both candidates before it chooses; zeroed, so that
    // such a load never reads an unset slot.
    std::array<int16_t, 6> runs{};
    for (int i = low; i <= high; ++i)
        runs[i] = values[i];
    int left = low;
    int right = middle + 1;
    // Written without branches on the data, so that the merge of five elements compiles to a
    // few conditional moves once the bounds are known.
    for (int target = low; target <= high; ++target) {
        const bool takeRight = left > middle || (right <= high && runs[right] < runs[left]);
        values[target] = takeRight ? runs[right] : runs[left];
        right += takeRight;
        left += !takeRight;
    }
}

// Sorts values[Low..High] ascending; a range of fewer than two elements is left as it is.
// Splits at the floor of the midpoint, so 0..4 splits into 0..2 and 3..4, then 0..1 and 2. The
// bounds are template arguments so that the whole sort unrolls into straight-line code.
template <int Low, int High>
[[gnu::always_inline]] inline void mergeSortRange(SortableFive values) {
    static_assert(0 <= Low && High <= 4);
    if constexpr (Low < High) {
        constexpr int middle = (Low + High) / 2;
        mergeSortRange<Low, middle>(values);
        mergeSortRange<middle + 1, High>(values);
        mergeRuns(values, Low, middle, High);
    }
}

// Sorts the five elements ascending in place; nothing outside them is touched.
inline void sortFive(SortableFive values) {
    mergeSortRange<0, 4>(values);
}
