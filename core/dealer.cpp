#include "core/dealer.h"

#include <algorithm>

#include "core/constants.h"

void cDealer::resetHands() {
    m_hand1.fill(kEmptySlot);
    m_hand2.fill(kEmptySlot);
    m_hand3.fill(kEmptySlot);
    m_discard.fill(true);
}

bool cDealer::isCardInHand(int16_t code, const Hand& hand, int n) {
    return std::find(hand.begin(), hand.begin() + n, code) != hand.begin() + n;
}

void cDealer::dealCards(int16_t deckMax) {
    for (int position = 0; position < kHandSize; ++position) {
        int16_t code = 0;
        do {
            code = randomCard(deckMax);
        } while (isCardInHand(code, m_hand1, static_cast<int>(m_hand1.size())));
        m_hand1[position] = code;
        m_hand2[position] = code;
        m_hand3[position] = code;
    }
}

void cDealer::replaceCard(Hand& hand, int position, int16_t deckMax) {
    int16_t code = 0;
    do {
        code = randomCard(deckMax);
    } while (isCardInHand(code, hand, static_cast<int>(hand.size())));
    hand[position + kHandSize] = hand[position];
    hand[position] = code;
}

void cDealer::drawCards(int16_t deckMax) {
    for (int position = 0; position < kHandSize; ++position) {
        if (m_discard[position]) {
            replaceCard(m_hand1, position, deckMax);
            replaceCard(m_hand2, position, deckMax);
            replaceCard(m_hand3, position, deckMax);
        } else {
            m_hand2[position] = m_hand1[position];
            m_hand3[position] = m_hand1[position];
        }
    }
}
