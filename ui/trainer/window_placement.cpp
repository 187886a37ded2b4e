#include "ui/trainer/window_placement.h"

#include <algorithm>

namespace {

constexpr int kGap = 8;

}  // namespace

QPoint besideTable(const QRect& table, QSize size, const QRect& screen) {
    int left = table.right() + 1 + kGap;
    if (left + size.width() - 1 > screen.right()) {
        const int leftOfTable = table.left() - kGap - size.width();
        left = leftOfTable >= screen.left() ? leftOfTable : screen.right() + 1 - size.width();
    }
    left = std::max(left, screen.left());
    const int top =
        std::max(std::min(table.top(), screen.bottom() + 1 - size.height()), screen.top());
    return {left, top};
}
