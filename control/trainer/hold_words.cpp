/*
 * Builds the trainer's sentences about holds; the after-draw and before-draw forms share one
 * builder and differ only in the words passed to it.
 */
#include "control/trainer/hold_words.h"

#include <cstdio>

namespace {

std::string compared(const char* held, const char* best, const HoldRow& player,
                     const HoldRow& bestHold) {
    const std::string heldText = std::string(held) + ' ' + holdWords(player);
    // Only a loss of exactly zero counts as the best play; any other loss also names the best
    // hold.
    if (player.lossAgainstBest == 0)
        return heldText + ", the best play";
    return heldText + "; " + best + ' ' + holdWords(bestHold);
}

}  // namespace

std::string holdWords(const HoldRow& hold) {
    std::string text(hold.pattern);
    if (hold.chartLine > 0)
        text += " (line " + std::to_string(hold.chartLine) + ')';
    return text;
}

std::string playedWords(const HoldRow& played, const HoldRow& best) {
    return compared("You held", "best was", played, best);
}

std::string holdingWords(const HoldRow& held, const HoldRow& best) {
    return compared("You hold", "best is", held, best);
}

std::string bestPlayWords(const HoldRow& best, double morePerCredit) {
    char amount[32];
    // Four decimals: 0.012345 prints as 0.0123.
    std::snprintf(amount, sizeof amount, "%.4f", morePerCredit);
    return "Best play here: " + holdWords(best) + ", worth " + amount + " more per credit";
}
