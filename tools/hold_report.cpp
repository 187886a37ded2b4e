#include "tools/hold_report.h"

#include <cstdio>

std::string valueText(const HoldValue& hold, int decimals) {
    __extension__ using Wide = __int128;
    int64_t scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // Rounds total / draws * scale half up; the values are never negative.
    const Wide scaled =
        (Wide{hold.totalPay} * scale * 2 + hold.drawCount) / (Wide{hold.drawCount} * 2);
    const auto whole = static_cast<long long>(scaled / scale);
    const auto fraction = static_cast<long long>(scaled % scale);
    char text[48];
    if (decimals == 0)
        std::snprintf(text, sizeof text, "%lld", whole);
    else
        std::snprintf(text, sizeof text, "%lld.%0*lld", whole, decimals, fraction);
    return text;
}

void printHolds(std::ostream& out, const Deal& dealt, CardNotation notation,
                const std::array<HoldValue, 32>& holds) {
    for (const HoldValue& hold : holds) {
        std::string mask;
        std::string held;
        for (int position = 0; position < 5; ++position) {
            mask += hold.holds(position) ? 'H' : '-';
            if (!hold.holds(position))
                continue;
            if (!held.empty())
                held += ' ';
            held += cardText(dealt[position], notation);
        }
        out << mask << '\t' << valueText(hold, 9) << '\t' << held << '\n';
    }
}
