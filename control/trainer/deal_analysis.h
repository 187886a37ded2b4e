#pragma once

// The 32 holds of the deal on the table, valued by the game's tables for the bets on the table,
// and what each means for those bets: its expected win, its loss against the best hold, whether
// it is an error.

#include <array>
#include <cstdint>
#include <vector>

#include "analysis/game_tables.h"
#include "analysis/hold_values.h"
#include "control/game_view.h"
#include "control/trainer_view.h"
#include "pay/pay_table.h"

// The mask of the cards kept (bit p = position p) for hold flags that are true at the positions
// to be replaced.
uint8_t heldMaskOf(const HoldFlags& discard);

// What a final hand of each class wins over the hands in play: the sum over the hands of the
// hand's bet times what the table pays the class per credit at that bet. A hold valued by it is
// worth the sum over the hands of the bet times the hold's value at that bet, which is what the
// bets on the table make of it when the table pays the royal more at five credits.
PerClass payForBets(const PayTable& table, const HandBets& bets);

// What a final hand of each class wins on one hand bet `bet` credits (0 for no bet).
PerClass payForBet(const PayTable& table, int bet);

class cDealAnalysis {
public:
    // Values every hold of five different codes of the tables' game for the bets (at least one
    // credit in all), paid by the table, which must have the rows of the tables' game. Takes
    // microseconds. Throws std::invalid_argument for no bet or a table of other rows.
    cDealAnalysis(const GameTables& tables, const Deal& dealt, const PayTable& table,
                  const HandBets& bets);

    // The hold the analysis recommends for the bets: the first of rankHolds, so of equal values
    // the one that keeps fewer cards, then the lower mask.
    const HoldValue& best() const { return m_ranked.front(); }

    // The value for the bets of keeping the cards of heldMask.
    const HoldValue& hold(uint8_t heldMask) const { return m_ranked[m_rankOf[heldMask]]; }

    // Where the hold stands among the 32, 0 for the best.
    int rankOf(uint8_t heldMask) const { return m_rankOf[heldMask]; }

    // True when keeping heldMask is worth less than the best hold. Holds of equal value, the best
    // hold's ties among them, are never errors.
    bool isError(uint8_t heldMask) const;

    // The hold for the bets: its expected win, that win per credit bet, its loss against the best.
    HoldRow row(uint8_t heldMask) const;

    // The 32 holds, best first, for the bets.
    std::vector<HoldRow> rows() const;

    // The variance of what the hands in play win together, in credits squared, when they are
    // drawn to keeping heldMask: each hand draws from a deck of its own, so given the hold the
    // hands are independent and their variances add.
    double winVariance(uint8_t heldMask) const;

private:
    HoldRow rowOf(const HoldValue& value) const;
    // The hold is worth exactly less than the best hold.
    bool worseThanBest(const HoldValue& value) const;

    int m_totalBet;
    std::array<PerClass, std::tuple_size_v<HandBets>> m_handPay{};  // by hand, payForBet of its bet
    std::array<HoldValue, 32> m_ranked{};
    std::array<uint8_t, 32> m_rankOf{};  // by mask
};
