#include "pay/cashier.h"

#include "core/constants.h"
#include "pay/pay_tables.h"

int16_t cCashier::payout(std::string_view handName, int16_t bet) const {
    return payout(handName, bet, gameVariant);
}

int16_t cCashier::payout(std::string_view handName, int16_t bet, int32_t variant) const {
    const std::span<const PayRow> rows = payTableRows(variant);
    const size_t row = payRowOf(rows, handName);
    return row < rows.size() ? static_cast<int16_t>(bet * rows[row].perCredit) : int16_t{0};
}
