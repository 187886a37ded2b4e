#include "pay/cashier.h"

int16_t cCashier::payout(PayClass payClass, int16_t bet, const Game& game) const {
    return static_cast<int16_t>(bet * game.perCredit(payClass));
}
