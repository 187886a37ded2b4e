#include "tools/census.h"

#include <algorithm>

#include "core/constants.h"
#include "eval/every_hand.h"
#include "eval/hand_evaluator.h"
#include "eval/hand_names.h"
#include "pay/pay_tables.h"

Census takeCensus(const GameInfo& game) {
    buildCardTable();
    selectGame(game);
    cHandEvaluator evaluator;
    evaluator.HE_Initialize();

    Census census{{}, 0};
    for (const PayRow& row : payTableRows(game.variant))
        census.lines.push_back({row.handName, 0});
    census.lines.push_back({hand_names::kNone, 0});

    forEveryHand(game.deckMax, [&](const std::array<int16_t, 5>& dealt) {
        std::array<int16_t, 5> hand = dealt;
        const std::string_view name = evaluator.evaluateHand(hand);
        const auto line = std::find_if(census.lines.begin(), census.lines.end(),
                                       [&](const CensusLine& l) { return l.handName == name; });
        // A name the pay table does not list would go uncounted and show as a shortfall
        // against the total.
        if (line != census.lines.end())
            ++line->count;
        ++census.total;
    });
    return census;
}

void printCensus(std::ostream& out, const Census& census) {
    for (const CensusLine& line : census.lines) {
        out << line.count << '\t' << (line.handName.empty() ? "(none)" : line.handName) << '\n';
    }
    out << "TOTAL\t" << census.total << '\n';
}
