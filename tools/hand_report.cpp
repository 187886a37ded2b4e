#include "tools/hand_report.h"

#include "eval/hand_evaluator.h"
#include "eval/hand_names.h"
#include "pay/cashier.h"

HandReport reportHand(const Game& game, std::array<int16_t, 5> codes) {
    cHandEvaluator evaluator;
    evaluator.HE_Initialize();
    const PayClass payClass = evaluator.evaluateHand(codes, game);

    HandReport report{handName(game.handOf(payClass)), {}};
    const cCashier cashier;
    for (int16_t bet = 1; bet <= 5; ++bet)
        report.payouts[bet - 1] = cashier.payout(payClass, bet, game);
    return report;
}

void printHandReport(std::ostream& out, const HandReport& report) {
    out << (report.handName.empty() ? "(none)" : report.handName);
    for (int16_t payout : report.payouts)
        out << '\t' << payout;
    out << '\n';
}
