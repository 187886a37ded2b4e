#include "tools/hand_report.h"

#include "core/constants.h"
#include "eval/hand_evaluator.h"
#include "pay/cashier.h"

HandReport reportHand(const GameInfo& game, std::array<int16_t, 5> codes) {
    buildCardTable();
    selectGame(game);
    cHandEvaluator evaluator;
    evaluator.HE_Initialize();

    HandReport report{evaluator.evaluateHand(codes), {}};
    const cCashier cashier;
    for (int16_t bet = 1; bet <= 5; ++bet) {
        report.payouts[bet - 1] = cashier.payout(report.handName, bet);
    }
    return report;
}

void printHandReport(std::ostream& out, const HandReport& report) {
    out << (report.handName.empty() ? "(none)" : report.handName);
    for (int16_t payout : report.payouts)
        out << '\t' << payout;
    out << '\n';
}
