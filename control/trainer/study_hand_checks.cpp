#include "control/trainer/study_hand_checks.h"

#include <algorithm>

bool isPlayableBets(const HandBets& bets) {
    return std::ranges::all_of(bets,
                               [](int16_t bet) { return bet >= 0 && bet <= kMaxBetPerHand; }) &&
           totalBet(bets) > 0;
}

bool isDealOf(const Deal& dealt, const GameInfo& game) {
    for (auto card = dealt.begin(); card != dealt.end(); ++card) {
        if (*card < 0 || *card > game.deckMax || std::find(dealt.begin(), card, *card) != card)
            return false;
    }
    return true;
}
