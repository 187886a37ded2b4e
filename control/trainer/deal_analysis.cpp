#include "control/trainer/deal_analysis.h"

#include <compare>

uint8_t heldMaskOf(const HoldFlags& discard) {
    uint8_t mask = 0;
    for (size_t position = 0; position < discard.size(); ++position) {
        if (!discard[position])
            mask |= static_cast<uint8_t>(1u << position);
    }
    return mask;
}

cDealAnalysis::cDealAnalysis(const GameTables& tables, const Deal& dealt)
    : m_ranked(rankHolds(tables, dealt)) {
    for (size_t rank = 0; rank < m_ranked.size(); ++rank)
        m_rankOf[m_ranked[rank].heldMask] = static_cast<uint8_t>(rank);
}

bool cDealAnalysis::isError(uint8_t heldMask) const {
    return worseThanBest(hold(heldMask));
}

bool cDealAnalysis::worseThanBest(const HoldValue& value) const {
    return compareValues(value, best()) == std::strong_ordering::less;
}

HoldRow cDealAnalysis::row(uint8_t heldMask, int totalBet) const {
    return rowOf(hold(heldMask), totalBet);
}

std::vector<HoldRow> cDealAnalysis::rows(int totalBet) const {
    std::vector<HoldRow> rows;
    rows.reserve(m_ranked.size());
    for (const HoldValue& value : m_ranked)
        rows.push_back(rowOf(value, totalBet));
    return rows;
}

HoldRow cDealAnalysis::rowOf(const HoldValue& value, int totalBet) const {
    HoldRow row;
    row.heldMask = value.heldMask;
    row.valuePerCredit = value.perCredit();
    row.expectedWin = row.valuePerCredit * totalBet;
    // Exactly 0 for the best hold's equals, whatever the rounding of their values.
    if (worseThanBest(value))
        row.lossAgainstBest = (best().perCredit() - row.valuePerCredit) * totalBet;
    return row;
}
