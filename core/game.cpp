#include "core/game.h"

#include <algorithm>
#include <stdexcept>

Game::Game(const GameInfo& info, std::span<const PayLine> rows)
    : m_info(&info), m_cards(cardTableFor(info)) {
    if (rows.size() > m_rows.size())
        throw std::invalid_argument("a pay table has more rows than a game can pay");
    m_rowCount = static_cast<uint8_t>(rows.size());
    std::copy(rows.begin(), rows.end(), m_rows.begin());
    m_classOf.fill(losingClass());
    for (uint8_t row = 0; row < m_rowCount; ++row) {
        PayClass& payClass = m_classOf[static_cast<size_t>(m_rows[row].hand)];
        if (m_rows[row].hand == HandRank::none || payClass != losingClass())
            throw std::invalid_argument("a pay table names a hand twice, or a losing hand");
        payClass = PayClass{row};
        m_perCredit[row] = m_rows[row].perCredit;
    }
}

HandRank Game::handOf(PayClass payClass) const {
    return pays(payClass) ? m_rows[indexOf(payClass)].hand : HandRank::none;
}

bool Game::operator==(const Game& other) const {
    return m_info == other.m_info && std::ranges::equal(rows(), other.rows());
}

bool Game::hasRowsOf(const Game& other) const {
    return m_info == other.m_info &&
           std::ranges::equal(rows(), other.rows(), {}, &PayLine::hand, &PayLine::hand);
}
