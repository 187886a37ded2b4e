#include "pay/standard_games.h"

#include <utility>

#include "pay/pay_tables.h"

namespace {

template <size_t... Index>
std::array<Game, kGames.size()> makeStandardGames(std::index_sequence<Index...>) {
    return {Game(kGames[Index], standardPayTable(kGames[Index].variant))...};
}

}  // namespace

const std::array<Game, kGames.size()>& standardGames() {
    static const std::array<Game, kGames.size()> games =
        makeStandardGames(std::make_index_sequence<kGames.size()>());
    return games;
}

const Game& standardGame(const GameInfo& info) {
    return standardGames()[gameIndex(info)];
}

const Game* findStandardGame(int32_t variant) {
    const GameInfo* info = findGame(variant);
    return info ? &standardGame(*info) : nullptr;
}
