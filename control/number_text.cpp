#include "control/number_text.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

// A number as written: the value is 0.digits times ten to the power pointPosition, with the
// sign in front. digits has no leading zeros; it is empty for zero.
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    int64_t pointPosition = 0;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimSpaces(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view takeDigits(std::string_view& text) {
    const auto end = std::find_if_not(text.begin(), text.end(), isDigit);
    const std::string_view digits(text.begin(), end);
    text.remove_prefix(digits.size());
    return digits;
}

// The exponent digits as a number; an exponent too large to hold is clamped, which is far
// beyond any result that could fit 32 bits.
int64_t exponentValue(std::string_view digits, bool negative) {
    constexpr int64_t kClamp = int64_t{1} << 40;
    int64_t value = 0;
    for (char c : digits)
        value = std::min(kClamp, value * 10 + (c - '0'));
    return negative ? -value : value;
}

std::optional<DecimalNumber> parseNumber(std::string_view text) {
    text = trimSpaces(text);
    DecimalNumber number;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        number.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::string_view whole = takeDigits(text);
    std::string_view fraction;
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        fraction = takeDigits(text);
    }
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    int64_t exponent = 0;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        bool negativeExponent = false;
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            negativeExponent = text.front() == '-';
            text.remove_prefix(1);
        }
        const std::string_view exponentDigits = takeDigits(text);
        if (exponentDigits.empty())
            return std::nullopt;
        exponent = exponentValue(exponentDigits, negativeExponent);
    }
    if (!text.empty())
        return std::nullopt;

    number.digits = std::string(whole) + std::string(fraction);
    number.pointPosition = static_cast<int64_t>(whole.size()) + exponent;
    const auto firstNonZero = number.digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        number.digits.clear();
    } else {
        number.digits.erase(0, firstNonZero);
        number.pointPosition -= static_cast<int64_t>(firstNonZero);
    }
    return number;
}

// Whether the fraction digits, read as 0.fraction, round the whole part up (half to even).
bool roundsUp(std::string_view fraction, bool wholeIsOdd) {
    if (fraction.empty() || fraction.front() < '5')
        return false;
    if (fraction.front() > '5')
        return true;
    const bool moreThanHalf = fraction.find_first_not_of('0', 1) != std::string_view::npos;
    return moreThanHalf || wholeIsOdd;
}

}  // namespace

bool isNumber(std::string_view text) {
    return parseNumber(text).has_value();
}

std::optional<int32_t> toInt32(std::string_view text) {
    const std::optional<DecimalNumber> number = parseNumber(text);
    if (!number)
        return std::nullopt;
    const std::string_view digits = number->digits;
    if (digits.empty() || number->pointPosition < 0)
        return 0;

    // Eleven digits already exceed every 32-bit value, so larger wholes need no arithmetic.
    constexpr int64_t kMaxWholeDigits = 11;
    if (number->pointPosition > kMaxWholeDigits)
        return std::nullopt;
    const auto wholeDigits = static_cast<size_t>(number->pointPosition);
    int64_t whole = 0;
    for (size_t i = 0; i < wholeDigits; ++i) {
        whole = whole * 10 + (i < digits.size() ? digits[i] - '0' : 0);
    }
    const std::string_view fraction =
        wholeDigits < digits.size() ? digits.substr(wholeDigits) : std::string_view{};
    if (roundsUp(fraction, whole % 2 == 1))
        ++whole;

    const int64_t value = number->negative ? -whole : whole;
    if (value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}
