#include "control/reset_balance_dialog.h"

#include <algorithm>
#include <optional>

#include "control/number_text.h"
#include "control/player_messages.h"
#include "control/stored_values.h"

namespace {

constexpr int32_t kHighestBalance = 99999;
constexpr int32_t kBalanceOnFailure = 10000;

}  // namespace

cResetBalanceDialog::Reply cResetBalanceDialog::cmdOK_Click(std::string_view text) {
    Reply reply;
    if (!isNumber(text)) {
        reply.messages.emplace_back(messages::kNotANumber);
        return reply;
    }
    int32_t balance = kBalanceOnFailure;
    if (const std::optional<int32_t> entered = toInt32(text)) {
        if (*entered < 0) {
            reply.messages.emplace_back(messages::kThinkPositive);
            return reply;
        }
        if (*entered > kHighestBalance)
            reply.messages.emplace_back(messages::kBalanceTooHigh);
        balance = std::min(*entered, kHighestBalance);
    }
    writeStoredNumber(m_store, stored::kBalance, balance, m_saved);
    m_reallyReset = true;
    reply.close = true;
    return reply;
}
