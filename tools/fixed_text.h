#pragma once

// Numbers as kelvory-analyze prints them.

#include <string>

// The value with exactly that many decimals, rounded as printf rounds.
std::string fixedText(double value, int decimals);
