#pragma once

// A pay table as data: the rules and rows of one of the eight games, which stay as the game has
// them, with the player's own amount per row per credit. A row pays its amount times the bet,
// except that the royal row (the natural royal in the wild games) may have an amount of its own
// at five credits, as casino machines pay it; so what a hand is worth per credit can depend on
// the bet. A PayTable is valid by construction, immutable and cheap to copy.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

// The most credits a hand can carry, the bet at which the royal may pay an amount of its own.
inline constexpr int16_t kMaxBetPerHand = 5;
// The largest amount a row may pay per credit; five credits on each of three hands then win at
// most 1,500,000, well within 32 bits.
inline constexpr int32_t kMaxRowAmount = 100'000;
// The longest name of a table, in characters.
inline constexpr size_t kMaxPayTableNameLength = 40;
// The name of every game's standard table.
inline constexpr std::string_view kStandardPayTableName = "Standard";

// What a table is made of, before it is checked.
struct PayTableDraft {
    std::string name;
    std::vector<int32_t> perCredit;  // one amount per row of the game, in the game's row order
    // The royal row's amount per credit at five credits; none: the same as at one to four.
    std::optional<int32_t> royalAtFive;
};

// The first rule the draft breaks for the game, as a message for the player that names the row
// (or the name) at fault; nothing when the draft makes a table. The rules: one amount per row,
// each a whole number from 0 to kMaxRowAmount, at least one above 0; wherever the standard table
// pays a row more than another, the draft pays it at least as much, at every bet; the royal's
// amount at five credits is no less than its amount at one to four; the name has 1 to
// kMaxPayTableNameLength characters, no control character and no space at either end.
std::optional<std::string> payTableProblem(const GameInfo& rules, const PayTableDraft& draft);

// The whole text as an amount written in plain decimal (a leading minus sign allowed, so that the
// rules can name a negative amount's row); nothing when it is not one or does not fit 32 bits.
std::optional<int32_t> parseAmount(std::string_view text);

class PayTable {
public:
    // The game's standard table, named kStandardPayTableName.
    static PayTable standard(const GameInfo& rules);

    // The table of the draft for the game, an entry of kGames. Throws std::invalid_argument with
    // the message of payTableProblem when the draft breaks a rule.
    PayTable(const GameInfo& rules, PayTableDraft draft);

    const GameInfo& info() const { return *m_info; }
    const std::string& name() const { return m_name; }
    // One amount per row per credit at one to four credits, in the game's row order.
    std::span<const int32_t> perCredit() const { return m_perCredit; }
    // The royal row, if the game has one, and its amount per credit at five credits.
    std::optional<PayClass> royalRow() const { return m_royalRow; }
    int32_t royalAtFive() const { return m_royalAtFive; }
    // True when the royal pays more per credit at five credits than at one to four.
    bool hasRoyalBonus() const;
    // The draft the table was made from, to be edited into another.
    PayTableDraft draft() const;

    // What a hand of the row pays per credit at a bet of 1 to kMaxBetPerHand credits; 0 for the
    // losing class.
    int32_t perCredit(PayClass payClass, int bet) const;

    // The game that pays every hand what this table pays it per credit at that bet (1 to
    // kMaxBetPerHand): the game to value holds and returns by at that bet. Throws
    // std::invalid_argument for another bet.
    Game gameAt(int bet) const;

    bool operator==(const PayTable& other) const;
    // The game's standard table, its name and amounts.
    bool isStandard() const;

private:
    const GameInfo* m_info;
    std::string m_name;
    std::vector<int32_t> m_perCredit;
    std::optional<PayClass> m_royalRow;
    int32_t m_royalAtFive = 0;
};
