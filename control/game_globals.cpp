#include "control/game_globals.h"

CardTable cardTable;
int32_t gameVariant = kGameJacksOrBetter;
int16_t deckMax = kLastStandardCode;

void buildCardTable() {
    cardTable = makeCardTable();
}

void makeDeucesWild() {
    for (int16_t code = 0; code <= deckMax; ++code) {
        if (cardTable[code].getValue() == kNaturalDeuceValue)
            cardTable[code].setValue(kWildValue);
    }
}

void restoreDeuces() {
    for (int16_t code = kFirstDeuceCode; code <= kLastDeuceCode; ++code)
        cardTable[code].setValue(kNaturalDeuceValue);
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
