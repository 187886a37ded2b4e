#pragma once

#include <cstdint>
#include <string>

// One card of the table: a value (1 = ace, 2..13, 15 and 16 = jokers, 16 also for a wild deuce)
// and a suit (1..4 = spades, hearts, diamonds, clubs; 14 = joker). A new card has both at 0.
class cCard {
public:
    // The value in decimal followed by the suit letter ("13s", "1h", "16d", "15j"), which is also
    // the base name of the card's picture. Empty for a suit outside 1..4 and 14.
    std::string toString() const;

    int16_t getValue() const { return m_value; }
    int16_t getSuit() const { return m_suit; }
    void setValue(int16_t value) { m_value = value; }
    void setSuit(int16_t suit) { m_suit = suit; }

private:
    int16_t m_value = 0;
    int16_t m_suit = 0;
};
