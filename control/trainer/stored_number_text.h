#pragma once

// Numbers as the trainer keeps them in the settings store: plain decimal text that reads back
// exactly.

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// The whole text as a number of that type; nothing when it is not one or does not fit.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// The shortest text that reads back as the same double.
inline std::string amountText(double amount) {
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), amount);
    return std::string(text.data(), written.ptr);
}
