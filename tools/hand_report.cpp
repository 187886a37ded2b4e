#include "tools/hand_report.h"

#include "eval/hand_evaluator.h"
#include "eval/hand_names.h"
#include "pay/cashier.h"

HandReport reportHand(const PayTable& table, std::array<int16_t, 5> codes) {
    cHandEvaluator evaluator;
    evaluator.HE_Initialize();
    const Game game = table.gameAt(1);
    const PayClass payClass = evaluator.evaluateHand(codes, game);

    HandReport report{handName(game.handOf(payClass)), {}};
    const cCashier cashier;
    for (int16_t bet = 1; bet <= kMaxBetPerHand; ++bet)
        report.payouts[bet - 1] = cashier.payout(payClass, bet, table);
    return report;
}

void printHandReport(std::ostream& out, const HandReport& report) {
    out << (report.handName.empty() ? "(none)" : report.handName);
    for (int32_t payout : report.payouts)
        out << '\t' << payout;
    out << '\n';
}
