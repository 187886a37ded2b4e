#pragma once

// Pay tables of the player's own for the tests of the game and its trainer.

#include <optional>
#include <string>
#include <vector>

#include "core/games.h"
#include "pay/pay_table.h"

// Jacks or Better's rows: royal, straight flush, four of a kind, full house, flush, straight,
// three of a kind, two pair, jacks or better.
inline PayTable jacksTable(std::string name, std::vector<int32_t> perCredit,
                           std::optional<int32_t> royalAtFive = std::nullopt) {
    return PayTable(*findGame(kGameJacksOrBetter),
                    {std::move(name), std::move(perCredit), royalAtFive});
}

// A casino's 8/5 table, its royal paying 4,000 at five credits and 250 a credit below.
inline const PayTable casino85 = jacksTable("8/5 casino", {250, 50, 25, 8, 5, 4, 3, 2, 1}, 800);

// Every hand from three of a kind up pays the most a row may pay.
inline const PayTable jackpot =
    jacksTable("Jackpot", {kMaxRowAmount, kMaxRowAmount, kMaxRowAmount, kMaxRowAmount,
                           kMaxRowAmount, kMaxRowAmount, kMaxRowAmount, 2, 1});
