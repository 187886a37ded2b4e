#include "core/card_names.h"

#include <array>
#include <cctype>

#include "core/card_codes.h"

namespace {

// Rank letters by value: index 1 = ace .. 13 = king.
constexpr std::string_view kRankLetters = "?A23456789TJQK";
constexpr std::string_view kSuitLetters = "shdc";
constexpr std::array<std::string_view, kSuitCount> kSuitSymbols{"♠", "♥", "♦", "♣"};
constexpr std::array<std::string_view, 2> kJokerNames{"jk", "jk2"};

char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool equalIgnoringCase(std::string_view text, std::string_view lowerCase) {
    if (text.size() != lowerCase.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (lower(text[i]) != lowerCase[i])
            return false;
    }
    return true;
}

// The value the rank text writes, 0 for none.
int16_t rankOfText(std::string_view text) {
    if (text == "10")
        return kTen;
    if (text.size() != 1)
        return 0;
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    const size_t value = kRankLetters.find(upper, 1);
    return value == std::string_view::npos ? 0 : static_cast<int16_t>(value);
}

// The suit 1..4 the suit text writes, 0 for none.
int16_t suitOfText(std::string_view text) {
    for (int16_t s = 0; s < kSuitCount; ++s) {
        if ((text.size() == 1 && lower(text[0]) == kSuitLetters[s]) || text == kSuitSymbols[s])
            return static_cast<int16_t>(kFirstSuit + s);
    }
    return 0;
}

}  // namespace

std::optional<int16_t> cardOfName(std::string_view name) {
    for (size_t j = 0; j < kJokerNames.size(); ++j) {
        if (equalIgnoringCase(name, kJokerNames[j]))
            return static_cast<int16_t>(kFirstJokerCode + j);
    }
    // The rank is one character, or two for "10"; the suit is the rest.
    for (size_t rankLength : {size_t{1}, size_t{2}}) {
        if (name.size() <= rankLength)
            break;
        const int16_t value = rankOfText(name.substr(0, rankLength));
        const int16_t suit = suitOfText(name.substr(rankLength));
        if (value != 0 && suit != 0)
            return codeOf(value, suit);
    }
    return std::nullopt;
}

std::string cardName(int16_t code) {
    if (isJoker(code))
        return code == kFirstJokerCode ? "Jk" : "Jk2";
    return {kRankLetters[rankOf(code)], kSuitLetters[suitOf(code) - kFirstSuit]};
}
