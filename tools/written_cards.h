#pragma once

// Cards in kelvory-analyze's input and output: numeric codes, or names as players write them
// ("As", "T♥", "Jk"). Output writes cards the way the input wrote them, so that scripts that send
// codes keep receiving codes.

#include <cstdint>
#include <string>

enum class CardNotation { codes, names };

// The card in the notation: its decimal code, or its canonical name.
std::string cardText(int16_t code, CardNotation notation);
