#include "pay/cashier.h"

#include "core/constants.h"
#include "core/games.h"

int16_t cCashier::payout(std::string_view handName, int16_t bet) const {
    switch (gameVariant) {
        case kGameJacksOrBetter: return payJacksOrBetter(handName, bet);
        case kGameBonusPoker: return payBonusPoker(handName, bet);
        case kGameDoubleBonusPoker: return payDoubleBonusPoker(handName, bet);
        case kGameJokerPoker: return payJokerPoker(handName, bet);
        case kGameDoubleJokerPoker: return payDoubleJokerPoker(handName, bet);
        case kGameDeucesWild: return payDeucesWild(handName, bet);
        case kGameTensOrBetter: return payTensOrBetter(handName, bet);
        case kGameDeucesAndJoker: return payDeucesAndJoker(handName, bet);
        default: return 0;
    }
}

int16_t cCashier::payFrom(std::span<const PayRow> rows, std::string_view handName, int16_t bet) {
    if (handName.empty()) return 0;
    for (const PayRow& row : rows) {
        if (row.handName == handName) return static_cast<int16_t>(bet * row.perCredit);
    }
    return 0;
}

int16_t cCashier::payJacksOrBetter(std::string_view handName, int16_t bet) const {
    return payFrom(payTableRows(kGameJacksOrBetter), handName, bet);
}
int16_t cCashier::payBonusPoker(std::string_view handName, int16_t bet) const {
    return payFrom(payTableRows(kGameBonusPoker), handName, bet);
}
int16_t cCashier::payDoubleBonusPoker(std::string_view handName, int16_t bet) const {
    return payFrom(payTableRows(kGameDoubleBonusPoker), handName, bet);
}
int16_t cCashier::payJokerPoker(std::string_view handName, int16_t bet) const {
    return payFrom(payTableRows(kGameJokerPoker), handName, bet);
}
int16_t cCashier::payDoubleJokerPoker(std::string_view handName, int16_t bet) const {
    return payFrom(payTableRows(kGameDoubleJokerPoker), handName, bet);
}
int16_t cCashier::payDeucesWild(std::string_view handName, int16_t bet) const {
    return payFrom(payTableRows(kGameDeucesWild), handName, bet);
}
int16_t cCashier::payTensOrBetter(std::string_view handName, int16_t bet) const {
    return payFrom(payTableRows(kGameTensOrBetter), handName, bet);
}
int16_t cCashier::payDeucesAndJoker(std::string_view handName, int16_t bet) const {
    return payFrom(payTableRows(kGameDeucesAndJoker), handName, bet);
}
