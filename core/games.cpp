#include "core/games.h"

#include "core/constants.h"

const GameInfo* findGame(int32_t variant) {
    for (const GameInfo& game : kGames) {
        if (game.variant == variant)
            return &game;
    }
    return nullptr;
}

CardTable cardTableFor(const GameInfo& game) {
    CardTable table = makeCardTable();
    if (game.wildDeuces) {
        for (int16_t code = kFirstDeuceCode; code <= kLastDeuceCode; ++code)
            table[code].setValue(kWildValue);
    }
    return table;
}

void makeDeucesWild() {
    for (int16_t code = 0; code <= deckMax; ++code) {
        if (cardTable[code].getValue() == kNaturalDeuceValue)
            cardTable[code].setValue(kWildValue);
    }
}

void restoreDeuces() {
    for (int16_t code = kFirstDeuceCode; code <= kLastDeuceCode; ++code) {
        cardTable[code].setValue(kNaturalDeuceValue);
    }
}

void selectGame(const GameInfo& game) {
    gameVariant = game.variant;
    deckMax = game.deckMax;
    if (game.wildDeuces) {
        makeDeucesWild();
    } else {
        restoreDeuces();
    }
}
