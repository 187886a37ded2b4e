#include "control/trainer/mistake_log_text.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "control/trainer/stored_number_text.h"
#include "control/trainer/study_hand_checks.h"
#include "core/card_names.h"
#include "pay/pay_table.h"

namespace {

constexpr int kHandCards = 5;
constexpr char kKept = '1';
constexpr char kDropped = '0';

// The last second of the year 9999, the last the text's four digits of the year can write.
constexpr int64_t kLastTime = 253'402'300'799;

// "2026-12-13T16:23:31Z": the time in UTC, to the second. A time before 1970 or after kLastTime
// is written as its number of seconds, a text timeOfText does not read.
std::string timeText(int64_t seconds) {
    using namespace std::chrono;
    if (seconds < 0 || seconds > kLastTime)
        return std::to_string(seconds);
    const sys_seconds time{std::chrono::seconds(seconds)};
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(time - day);
    std::array<char, 40> text{};
    const int length = std::snprintf(
        text.data(), text.size(), "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
        static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
        static_cast<int>(clock.seconds().count()));
    return std::string(text.data(), static_cast<size_t>(length));
}

// The seconds since 1970 of a text timeText writes; nothing for any other text or a time before
// 1970.
std::optional<int64_t> timeOfText(std::string_view text) {
    using namespace std::chrono;
    // Fields of the text: where each starts and how many digits it has.
    constexpr std::array<std::pair<size_t, size_t>, 6> kFields{
        {{0, 4}, {5, 2}, {8, 2}, {11, 2}, {14, 2}, {17, 2}}};
    if (text.size() != 20)
        return std::nullopt;
    std::array<int, 6> numbers{};
    for (size_t field = 0; field < kFields.size(); ++field) {
        const std::optional<int> number =
            parseNumber<int>(text.substr(kFields[field].first, kFields[field].second));
        if (!number || *number < 0)
            return std::nullopt;
        numbers[field] = *number;
    }
    const year_month_day date{year(numbers[0]), month(static_cast<unsigned>(numbers[1])),
                              day(static_cast<unsigned>(numbers[2]))};
    if (!date.ok() || numbers[3] > 23 || numbers[4] > 59 || numbers[5] > 59)
        return std::nullopt;
    const int64_t seconds = (sys_days(date) + hours(numbers[3]) + minutes(numbers[4]) +
                             std::chrono::seconds(numbers[5]))
                                .time_since_epoch()
                                .count();
    // The separators, and no other way of writing the same time.
    if (seconds < 0 || timeText(seconds) != text)
        return std::nullopt;
    return seconds;
}

std::string maskText(uint8_t mask) {
    std::string text;
    for (int position = 0; position < kHandCards; ++position)
        text += (mask >> position & 1) != 0 ? kKept : kDropped;
    return text;
}

std::optional<uint8_t> maskOfText(std::string_view text) {
    if (text.size() != kHandCards)
        return std::nullopt;
    uint8_t mask = 0;
    for (int position = 0; position < kHandCards; ++position) {
        if (text[position] == kKept)
            mask = static_cast<uint8_t>(mask | 1 << position);
        else if (text[position] != kDropped)
            return std::nullopt;
    }
    return mask;
}

// The words of a text separated by single spaces, taken from the left.
class Words {
public:
    explicit Words(std::string_view text) : m_rest(text) {}

    // The next word; empty at the end of the text.
    std::string_view next() {
        const size_t space = m_rest.find(' ');
        const std::string_view word = m_rest.substr(0, space);
        m_rest.remove_prefix(space == std::string_view::npos ? m_rest.size() : space + 1);
        return word;
    }

    // True when the next word is the label.
    bool take(std::string_view label) { return next() == label; }

    // What follows the words taken.
    std::string_view rest() const { return m_rest; }

private:
    std::string_view m_rest;
};

bool readDealt(Words& words, const GameInfo& game, std::array<int16_t, 5>& dealt) {
    for (int16_t& card : dealt) {
        const std::optional<int16_t> code = cardOfName(words.next());
        if (!code)
            return false;
        card = *code;
    }
    return isDealOf(dealt, game);
}

bool readBets(Words& words, std::array<int16_t, 3>& bets) {
    for (int16_t& bet : bets) {
        const std::optional<int16_t> number = parseNumber<int16_t>(words.next());
        if (!number)
            return false;
        bet = *number;
    }
    return isPlayableBets(bets);
}

}  // namespace

std::string mistakeText(const Mistake& mistake) {
    const StudyHand& hand = mistake.hand;
    std::string text = "drawn " + timeText(mistake.time) + " dealt";
    for (const int16_t card : hand.dealt)
        text += ' ' + cardName(card);
    text += " bets";
    for (const int16_t bet : hand.bets)
        text += ' ' + std::to_string(bet);
    text += " held " + maskText(hand.heldMask) + " best " + maskText(mistake.bestMask) + " cost " +
            amountText(mistake.cost) + " table " + hand.tableName;
    return text;
}

std::optional<Mistake> parseMistake(std::string_view text, const GameInfo& game) {
    Mistake mistake;
    StudyHand& hand = mistake.hand;
    hand.variant = game.variant;
    Words words(text);
    if (!words.take("drawn"))
        return std::nullopt;
    const std::optional<int64_t> time = timeOfText(words.next());
    if (!time || !words.take("dealt") || !readDealt(words, game, hand.dealt) ||
        !words.take("bets") || !readBets(words, hand.bets) || !words.take("held"))
        return std::nullopt;
    mistake.time = *time;
    const std::optional<uint8_t> held = maskOfText(words.next());
    if (!held || !words.take("best"))
        return std::nullopt;
    const std::optional<uint8_t> best = maskOfText(words.next());
    if (!best || *best == *held || !words.take("cost"))
        return std::nullopt;
    hand.heldMask = *held;
    mistake.bestMask = *best;
    const std::optional<double> cost = parseNumber<double>(words.next());
    if (!cost || !std::isfinite(*cost) || *cost < 0 || !words.take("table") || words.rest().empty())
        return std::nullopt;
    mistake.cost = *cost;
    hand.tableName = words.rest();
    return mistake;
}
