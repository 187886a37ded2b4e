#include "pay/cashier.h"

#include "pay/pay_table.h"

int32_t cCashier::payout(PayClass payClass, int16_t bet, const Game& game) const {
    return bet * game.perCredit(payClass);
}

int32_t cCashier::payout(PayClass payClass, int16_t bet, const PayTable& table) const {
    return bet * table.perCredit(payClass, bet);
}
