#include "ui/trainer/trainer_numbers.h"

QString creditsText(double credits) {
    return QString::number(credits, 'f', 2);
}

namespace {

bool tooSmallToShow(double credits) {
    return credits > 0 && creditsText(credits) == "0.00";
}

}  // namespace

QString creditCountText(int credits) {
    return QString::number(credits) + (credits == 1 ? " credit" : " credits");
}

QString costText(double credits) {
    return tooSmallToShow(credits) ? QString("less than 0.01") : creditsText(credits);
}

QString briefCostText(double credits) {
    return tooSmallToShow(credits) ? QString("<0.01") : creditsText(credits);
}

QString perCreditText(double value) {
    return QString::number(value, 'f', 4);
}

QString percentText(double fraction) {
    return QString::number(fraction * 100, 'f', 2) + '%';
}

QString shareText(double fraction) {
    if (fraction > 0 && fraction < 0.000005)
        return "<0.001%";
    return QString::number(fraction * 100, 'f', 3) + '%';
}

QString preciseReturnText(double fraction) {
    return QString::number(fraction * 100, 'f', 4) + " %";
}

QString bestReturnText(std::optional<double> fraction) {
    return fraction ? percentText(*fraction) : QString("calculating");
}

QString returnText(std::optional<double> fraction) {
    return fraction ? percentText(*fraction) : QString("-");
}

QString countText(int64_t count) {
    return QString::number(count);
}
