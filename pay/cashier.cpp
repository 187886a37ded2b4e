#include "pay/cashier.h"

#include "core/constants.h"
#include "pay/pay_tables.h"

int16_t cCashier::payout(std::string_view handName, int16_t bet) const {
    return payout(handName, bet, gameVariant);
}

int16_t cCashier::payout(std::string_view handName, int16_t bet, int32_t variant) const {
    if (handName.empty())
        return 0;
    for (const PayRow& row : payTableRows(variant)) {
        if (row.handName == handName)
            return static_cast<int16_t>(bet * row.perCredit);
    }
    return 0;
}
