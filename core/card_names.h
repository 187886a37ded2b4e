#pragma once

// Cards as players write them: a rank 2-9, T or 10, J, Q, K, A followed by a suit s, h, d, c or
// one of the symbols ♠ ♥ ♦ ♣ (UTF-8), in either case; Jk and Jk2 name the two jokers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The code of the card the name writes, or nothing when the text names no card. Allocates
// nothing.
std::optional<int16_t> cardOfName(std::string_view name);

// The canonical name of a card code 0..53: rank letter or digit and lower-case suit ("Ts", "Ah",
// "2c"), "Jk" and "Jk2" for the jokers.
std::string cardName(int16_t code);
