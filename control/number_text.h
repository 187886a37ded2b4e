#pragma once

// Numbers typed by the player or kept as stored text.

#include <cstdint>
#include <optional>
#include <string_view>

// True when the text is a number: surrounding spaces, an optional sign, digits with an optional
// fraction ("12.5", "12.", ".5") and an optional exponent ("1e5", "2.5E-3").
bool isNumber(std::string_view text);

// The number of a text that passes isNumber, rounded to a whole number with halves going to the
// even neighbour; nothing when the text is not a number or the result does not fit 32 bits.
std::optional<int32_t> toInt32(std::string_view text);
