#pragma once

// The merge sort with which every evaluator orders card codes and card values. Stable, in place,
// and free of heap allocation: the merge buffer lives on the stack.

#include <array>
#include <cstdint>
#include <span>

using SortableFive = std::span<int16_t, 5>;

// Merges the sorted runs values[low..middle] and values[middle+1..high] into one sorted run.
// An element of the right run goes first only when it is strictly smaller, so equal elements
// keep their order. Requires 0 <= low <= middle < high <= 4.
inline void mergeRuns(SortableFive values, int low, int middle, int high) {
    std::array<int16_t, 5> runs;
    for (int i = low; i <= high; ++i)
        runs[i] = values[i];
    int left = low;
    int right = middle + 1;
    int target = low;
    while (left <= middle && right <= high) {
        values[target++] = runs[right] < runs[left] ? runs[right++] : runs[left++];
    }
    while (left <= middle)
        values[target++] = runs[left++];
    while (right <= high)
        values[target++] = runs[right++];
}

// Sorts values[low..high] ascending; a range of fewer than two elements is left as it is.
// Splits at the floor of the midpoint, so 0..4 splits into 0..2 and 3..4.
inline void mergeSortRange(SortableFive values, int low, int high) {
    if (low >= high)
        return;
    const int middle = (low + high) / 2;
    mergeSortRange(values, low, middle);
    mergeSortRange(values, middle + 1, high);
    mergeRuns(values, low, middle, high);
}

// Sorts the five elements ascending in place; nothing outside them is touched.
inline void sortFive(SortableFive values) {
    mergeSortRange(values, 0, 4);
}
