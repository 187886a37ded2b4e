#include "control/trainer/swing_words.h"

#include <cmath>
#include <cstdio>

namespace {

std::string formatted(const char* format, double value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// What a distance of that many tenths of a standard deviation says about the player's luck.
const char* luckOf(long tenths) {
    if (tenths <= 20)
        return "ordinary luck";
    if (tenths <= 30)
        return "unusual luck";
    return "very rare luck";
}

}  // namespace

std::string swingWords(const SwingFigures& swing) {
    if (swing.games <= 0 || !(swing.winVariance > 0))
        return "Play a few hands to compare your results with your holds' average";
    const std::string games = std::to_string(swing.games) + (swing.games == 1 ? " game" : " games");
    const std::string results =
        "Over " + games + " your holds would win " + formatted("%.2f", swing.expectedWin) +
        " credits on average; you won " + std::to_string(swing.creditsWon) + ". ";
    const double deviations =
        (static_cast<double>(swing.creditsWon) - swing.expectedWin) / std::sqrt(swing.winVariance);
    const long tenths = std::lround(std::fabs(deviations) * 10);
    if (tenths == 0)
        return results + "That is right on what your holds would give.";
    return results + "That is " + formatted("%.1f", static_cast<double>(tenths) / 10) +
           " standard deviations " + (deviations > 0 ? "above" : "below") +
           " what your holds would give on average: " + luckOf(tenths) + '.';
}
