#pragma once

#include "tools/chi_square.h"

// Unseeded draws count as uniform unless their chi-square p-value falls below this: a fair
// generator then fails about once in a million runs, while a biased one fails every time.
inline constexpr double kUniformityRejectPValue = 1e-6;
