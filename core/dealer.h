#pragma once

// The three hands of a game and the deal and draw that fill them.

#include <array>
#include <cstdint>

// Slots 0..4 hold the cards at positions 0..4; slot 5 + p keeps the card that was dealt at
// position p and replaced on the draw. kEmptySlot marks an empty slot.
using Hand = std::array<int16_t, 10>;
inline constexpr int16_t kEmptySlot = -1;
inline constexpr int kHandSize = 5;

class cDealer {
public:
    cDealer() { resetHands(); }

    // Empties all thirty slots and marks every position for replacement.
    void resetHands();

    // True when one of slots 0..n-1 of hand holds code.
    static bool isCardInHand(int16_t code, const Hand& hand, int n);

    // Deals the same five distinct cards (codes 0..deckMax) into slots 0..4 of all three hands.
    void dealCards(int16_t deckMax);

    // Refills every position whose m_discard flag is set, hand by hand, each hand drawing from
    // its own deck (codes 0..deckMax) minus every card it has held; held positions are copied
    // from hand 1.
    void drawCards(int16_t deckMax);

    Hand m_hand1{};
    Hand m_hand2{};
    Hand m_hand3{};
    // True = the card at that position is replaced on the draw; false = held.
    std::array<bool, kHandSize> m_discard{};

private:
    static void replaceCard(Hand& hand, int position, int16_t deckMax);
};
