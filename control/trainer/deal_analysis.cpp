#include "control/trainer/deal_analysis.h"

#include <compare>
#include <stdexcept>

#include "analysis/hold_spread.h"

uint8_t heldMaskOf(const HoldFlags& discard) {
    uint8_t mask = 0;
    for (size_t position = 0; position < discard.size(); ++position) {
        if (!discard[position])
            mask |= static_cast<uint8_t>(1u << position);
    }
    return mask;
}

PerClass payForBets(const PayTable& table, const HandBets& bets) {
    PerClass pay{};
    for (const int16_t bet : bets) {
        const PerClass hand = payForBet(table, bet);
        for (size_t row = 0; row < pay.size(); ++row)
            pay[row] += hand[row];
    }
    return pay;
}

PerClass payForBet(const PayTable& table, int bet) {
    PerClass pay{};
    if (bet == 0)
        return pay;
    for (size_t row = 0; row < table.perCredit().size(); ++row)
        pay[row] = int64_t{bet} * table.perCredit(PayClass(row), bet);
    return pay;
}

cDealAnalysis::cDealAnalysis(const GameTables& tables, const Deal& dealt, const PayTable& table,
                             const HandBets& bets)
    : m_totalBet(totalBet(bets)) {
    if (m_totalBet <= 0)
        throw std::invalid_argument("a deal is valued for a bet of at least one credit");
    if (!table.gameAt(1).hasRowsOf(tables.game()))
        throw std::invalid_argument("the pay table is of another game's rows");
    for (size_t hand = 0; hand < bets.size(); ++hand)
        m_handPay[hand] = payForBet(table, bets[hand]);
    m_ranked = rankHolds(tables, dealt, payForBets(table, bets));
    for (size_t rank = 0; rank < m_ranked.size(); ++rank)
        m_rankOf[m_ranked[rank].heldMask] = static_cast<uint8_t>(rank);
}

bool cDealAnalysis::isError(uint8_t heldMask) const {
    return worseThanBest(hold(heldMask));
}

bool cDealAnalysis::worseThanBest(const HoldValue& value) const {
    return compareValues(value, best()) == std::strong_ordering::less;
}

HoldRow cDealAnalysis::row(uint8_t heldMask) const {
    return rowOf(hold(heldMask));
}

std::vector<HoldRow> cDealAnalysis::rows() const {
    std::vector<HoldRow> rows;
    rows.reserve(m_ranked.size());
    for (const HoldValue& value : m_ranked)
        rows.push_back(rowOf(value));
    return rows;
}

double cDealAnalysis::winVariance(uint8_t heldMask) const {
    double variance = 0;
    for (const PerClass& pay : m_handPay)
        variance += ::winVariance(hold(heldMask), pay);
    return variance;
}

HoldRow cDealAnalysis::rowOf(const HoldValue& value) const {
    HoldRow row;
    row.heldMask = value.heldMask;
    row.expectedWin = value.expectedPay();
    row.valuePerCredit = row.expectedWin / m_totalBet;
    // Exactly 0 for the best hold's equals, whatever the rounding of their values.
    if (worseThanBest(value))
        row.lossAgainstBest = best().expectedPay() - row.expectedWin;
    return row;
}
