#include "tools/pay_table_report.h"

#include "eval/hand_names.h"

void printPayTable(std::ostream& out, const Game& game) {
    for (const PayLine& row : game.rows())
        out << handName(row.hand) << '\t' << row.perCredit << '\n';
}
