#include "ui/trainer/window_placement.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

constexpr int kGap = 8;

// What a window there costs the player: how much of keepClear it covers, then how much of the
// table, in square pixels; the less the better, in that order.
struct Cost {
    int64_t keepClear = 0;
    int64_t table = 0;
    auto operator<=>(const Cost&) const = default;
};

int64_t coveredArea(const QRect& window, const QRect& part) {
    const QRect covered = window.intersected(part);
    return covered.isEmpty() ? 0 : int64_t{covered.width()} * covered.height();
}

Cost costOf(const QRect& window, const QRect& table, std::span<const QRect> keepClear) {
    Cost cost{0, coveredArea(window, table)};
    for (const QRect& part : keepClear)
        cost.keepClear += coveredArea(window, part);
    return cost;
}

}  // namespace

QPoint keptOnScreen(QPoint position, QSize size, const QRect& screen) {
    const int left =
        std::max(std::min(position.x(), screen.right() + 1 - size.width()), screen.left());
    const int top =
        std::max(std::min(position.y(), screen.bottom() + 1 - size.height()), screen.top());
    return {left, top};
}

QPoint placeWindow(const QRect& screen, const QRect& table, std::span<const QRect> keepClear,
                   QSize size) {
    std::vector<QPoint> places{
        {table.right() + 1 + kGap, table.top()},
        {table.left() - kGap - size.width(), table.top()},
        {table.left(), table.bottom() + 1 + kGap},
    };
    // Then against each edge of the screen and beside each part to keep clear.
    std::vector<int> lefts{screen.left(), screen.right() + 1 - size.width()};
    std::vector<int> tops{screen.top(), screen.bottom() + 1 - size.height()};
    for (const QRect& part : keepClear) {
        lefts.insert(lefts.end(), {part.right() + 1 + kGap, part.left() - kGap - size.width()});
        tops.insert(tops.end(), {part.bottom() + 1 + kGap, part.top() - kGap - size.height()});
    }
    for (int top : tops) {
        for (int left : lefts)
            places.emplace_back(left, top);
    }

    QPoint best;
    std::optional<Cost> leastCost;
    for (const QPoint& place : places) {
        const QPoint onScreen = keptOnScreen(place, size, screen);
        const Cost cost = costOf(QRect(onScreen, size), table, keepClear);
        if (!leastCost || cost < *leastCost) {
            leastCost = cost;
            best = onScreen;
        }
    }
    return best;
}
