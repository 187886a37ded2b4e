#pragma once

// The vocabulary of holds: what a player calls the cards kept from a deal ("High Pair", "Four to
// a Royal Flush", "Suited JQ, flush penalty", "Two Deuces: Four to a Straight Flush"), for the
// game in play. A pattern travels as a small value; its name is looked up only where it is shown.

#include <cstdint>
#include <functional>
#include <string_view>

#include "analysis/hold_values.h"
#include "core/game.h"

// What kind of hold a pattern is; the order is the order in which a hold is recognised.
enum class PatternKind : uint8_t {
    drawFive,
    wildOnly,  // wild cards and nothing else
    madeHand,  // five cards that make a straight or better, every card playing
    allFive,   // five cards kept whatever they make
    fourOfAKind,
    threeOfAKind,
    threeOfAKindKicker,
    twoPair,
    pair,
    pairKickers,
    fourToRoyal,
    fourToStraightFlush,
    fourToFlush,
    fourToStraight,
    threeToRoyal,
    threeToStraightFlush,
    threeToFlush,
    threeToStraight,
    suitedHigh,    // two suited cards of ten to ace
    unsuitedHigh,  // two to four high cards, not all of one suit
    twoToStraightFlush,
    twoToFlush,
    twoToStraight,
    singleCard,
    unrelated,  // cards that work toward nothing
};

// The cards a discard takes from a hold's draws: a discard of the held suit, or one that would
// have fitted a straight with the held cards.
enum PenaltyBits : uint8_t {
    kNoPenalty = 0,
    kFlushPenalty = 1,
    kStraightPenalty = 2,
};

// A hold's pattern: its kind, the detail the kind names (a hand, ranks, a number of high cards
// or of ways to a straight), the penalties of its discards, the wild cards it keeps and the word
// for them in the game. Equal patterns are played alike by a strategy chart.
class HoldPattern {
public:
    constexpr HoldPattern() = default;
    static constexpr HoldPattern fromId(uint32_t id) { return HoldPattern(id); }

    PatternKind kind() const { return static_cast<PatternKind>(m_id >> kKindShift & 0x1f); }
    int wildCount() const { return static_cast<int>(m_id >> kWildShift & 0x7); }
    uint8_t penalty() const { return static_cast<uint8_t>(m_id & 0x3); }
    uint16_t detail() const { return static_cast<uint16_t>(m_id >> kDetailShift & 0x3ff); }
    // The word for the wild cards in the game: 0 none, 1 deuce, 2 joker, 3 wild card.
    uint32_t wildWord() const { return m_id >> kWordShift; }
    // The same pattern without its penalties.
    HoldPattern withoutPenalty() const { return HoldPattern(m_id & ~uint32_t{0x3}); }
    uint32_t id() const { return m_id; }

    bool operator==(const HoldPattern&) const = default;

private:
    friend class PatternBuilder;
    static constexpr int kDetailShift = 2;
    static constexpr int kKindShift = 12;
    static constexpr int kWildShift = 17;
    static constexpr int kWordShift = 20;
    explicit constexpr HoldPattern(uint32_t id) : m_id(id) {}
    uint32_t m_id = 0;
};

template <>
struct std::hash<HoldPattern> {
    size_t operator()(const HoldPattern& pattern) const noexcept { return pattern.id(); }
};

// The pattern of the cards of `dealt` whose bits are set in heldMask (bit p = position p), the
// other cards discarded, in the game. Allocates nothing; any thread may call it.
HoldPattern holdPattern(const Game& game, const Deal& dealt, uint8_t heldMask);

// The name a player writes for the pattern. The text lives as long as the program; the first
// naming of a pattern stores it, later ones allocate nothing. Any thread may call it.
std::string_view patternName(HoldPattern pattern);

// The natural cards a hold keeps as a number that orders holds by their cards: the ranks, ace
// high, compared from the highest down, the hold with more natural cards higher where one runs
// out first. Holds of equal numbers keep cards of the same ranks.
uint32_t cardsKey(const Deal& dealt, uint8_t heldMask, const Game& game);
