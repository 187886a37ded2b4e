#include "tools/census.h"

#include "eval/every_hand.h"
#include "eval/hand_evaluator.h"
#include "eval/hand_names.h"

Census takeCensus(const Game& game) {
    cHandEvaluator evaluator;
    evaluator.HE_Initialize();

    std::array<int64_t, kMaxPayClasses> counts{};
    int64_t total = 0;
    forEveryHand(game.deckMax(), [&](const std::array<int16_t, 5>& dealt) {
        std::array<int16_t, 5> hand = dealt;
        ++counts[indexOf(evaluator.evaluateHand(hand, game))];
        ++total;
    });

    Census census{{}, total};
    for (int payClass = 0; payClass < game.classCount(); ++payClass)
        census.lines.push_back({handName(game.handOf(PayClass(payClass))), counts[payClass]});
    return census;
}

void printCensus(std::ostream& out, const Census& census) {
    for (const CensusLine& line : census.lines) {
        out << line.count << '\t' << (line.handName.empty() ? "(none)" : line.handName) << '\n';
    }
    out << "TOTAL\t" << census.total << '\n';
}
