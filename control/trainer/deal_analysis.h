#pragma once

// The 32 holds of the deal on the table, valued by the game's tables, and what each means for
// the bets on the table: its expected win, its loss against the best hold, whether it is an
// error.

#include <array>
#include <cstdint>
#include <vector>

#include "analysis/game_tables.h"
#include "analysis/hold_values.h"
#include "control/game_view.h"
#include "control/trainer_view.h"

// The mask of the cards kept (bit p = position p) for hold flags that are true at the positions
// to be replaced.
uint8_t heldMaskOf(const HoldFlags& discard);

class cDealAnalysis {
public:
    // Values every hold of five different codes of the tables' game. Takes microseconds.
    cDealAnalysis(const GameTables& tables, const Deal& dealt);

    // The hold the analysis recommends: the first of rankHolds, so of equal values the one that
    // keeps fewer cards, then the lower mask.
    const HoldValue& best() const { return m_ranked.front(); }

    // The value of keeping the cards of heldMask.
    const HoldValue& hold(uint8_t heldMask) const { return m_ranked[m_rankOf[heldMask]]; }

    // Where the hold stands among the 32, 0 for the best.
    int rankOf(uint8_t heldMask) const { return m_rankOf[heldMask]; }

    // True when keeping heldMask is worth less than the best hold. Holds of equal value, the best
    // hold's ties among them, are never errors.
    bool isError(uint8_t heldMask) const;

    // The hold valued for a total bet of totalBet credits on the hands in play.
    HoldRow row(uint8_t heldMask, int totalBet) const;

    // The 32 holds, best first, valued for that total bet.
    std::vector<HoldRow> rows(int totalBet) const;

private:
    HoldRow rowOf(const HoldValue& value, int totalBet) const;
    // The hold is worth exactly less than the best hold.
    bool worseThanBest(const HoldValue& value) const;

    std::array<HoldValue, 32> m_ranked;
    std::array<uint8_t, 32> m_rankOf{};  // by mask
};
