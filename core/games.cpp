#include "core/games.h"

#include <algorithm>
#include <stdexcept>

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

size_t gameIndex(const GameInfo& game) {
    const GameInfo* known = findGame(game.variant);
    if (known == nullptr)
        throw std::invalid_argument("not one of the eight games");
    return static_cast<size_t>(known - kGames.data());
}
