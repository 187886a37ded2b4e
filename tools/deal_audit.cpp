#include "tools/deal_audit.h"

#include <array>

#include "core/dealer.h"

namespace {

void countCards(const Hand& hand, std::vector<int64_t>& counts) {
    for (int position = 0; position < kHandSize; ++position)
        ++counts[hand[position]];
}

}  // namespace

std::vector<AuditLine> auditDeals(const Game& game, int64_t games) {
    const auto codes = static_cast<size_t>(game.deckSize());
    std::vector<int64_t> dealt(codes);
    std::array<std::vector<int64_t>, 3> drawn{
        std::vector<int64_t>(codes), std::vector<int64_t>(codes), std::vector<int64_t>(codes)};
    cDealer dealer;
    for (int64_t played = 0; played < games; ++played) {
        dealer.resetHands();
        dealer.dealCards(game.deckMax());
        countCards(dealer.m_hand1, dealt);
        dealer.drawCards(game.deckMax());
        countCards(dealer.m_hand1, drawn[0]);
        countCards(dealer.m_hand2, drawn[1]);
        countCards(dealer.m_hand3, drawn[2]);
    }
    return {{"dealt", chiSquareUniform(dealt)},
            {"hand1-drawn", chiSquareUniform(drawn[0])},
            {"hand2-drawn", chiSquareUniform(drawn[1])},
            {"hand3-drawn", chiSquareUniform(drawn[2])}};
}

void printAudit(std::ostream& out, const std::vector<AuditLine>& lines) {
    out << "source\tchi_square\tdf\tp_value\n";
    for (const AuditLine& line : lines) {
        out << line.source << '\t' << line.result.statistic << '\t' << line.result.degreesOfFreedom
            << '\t' << line.result.pValue << '\n';
    }
}
