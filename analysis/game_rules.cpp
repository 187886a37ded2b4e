#include "analysis/game_rules.h"

#include <stdexcept>

#include "pay/cashier.h"

GameRules::GameRules(const GameInfo& game)
    : m_game(game),
      m_rows(payTableRows(game.variant)),
      m_cards(std::make_unique<const CardTable>(cardTableFor(game))),
      m_evaluator(*m_cards) {
    if (classCount() > kMaxPayClasses)
        throw std::logic_error("a pay table has more rows than the analysis can count");
    m_evaluator.HE_Initialize();
    const cCashier cashier;
    for (int payClass = 0; payClass < losingClass(); ++payClass)
        m_perCredit[payClass] = cashier.payout(m_rows[payClass].handName, 1, game.variant);
}

std::string_view GameRules::className(int payClass) const {
    return payClass == losingClass() ? std::string_view{} : m_rows[payClass].handName;
}

int GameRules::classify(std::array<int16_t, 5> codes) const {
    const std::string_view name = m_evaluator.evaluateHand(codes, m_game.variant);
    if (name.empty())
        return losingClass();
    // Evaluators and pay tables share the name constants, so the texts are mostly one object and
    // comparing where they start settles it; the texts themselves are compared otherwise.
    for (int payClass = 0; payClass < losingClass(); ++payClass) {
        if (m_rows[payClass].handName.data() == name.data())
            return payClass;
    }
    return static_cast<int>(payRowOf(m_rows, name));
}
