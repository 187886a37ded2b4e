#pragma once

// The texts of the game's message boxes. Line breaks are "\r\n" pairs.

#include <string_view>

namespace messages {

inline constexpr std::string_view kNotEnoughCredits =
    "You don't have enough credits!  Time to hit the ATM!\r\n\r\n"
    "Please add some funds to your balance.";

inline constexpr std::string_view kNotANumber = "Um... try entering a number!";

inline constexpr std::string_view kBalanceTooHigh =
    "Sorry!  Your balance must remain under 100,000!\r\n   (We gotta draw the line somewhere!)";

inline constexpr std::string_view kThinkPositive =
    "     Think positive!     \r\n\r\nStart with a positive number!";

inline constexpr std::string_view kNewBalanceNotSaved =
    "Your new balance could not be saved.\r\n\r\n"
    "It stays in play and will be saved again after your next game or at Cash Out.";

inline constexpr std::string_view kCashOutNotSaved =
    "Your balance could not be saved, so the game stays open.\r\n\r\n"
    "Please try Cash Out again later.";

inline constexpr std::string_view kTrainerNotSaved =
    "Your trainer statistics and options could not be saved.\r\n\r\n"
    "They are kept while the game runs and will be saved again after your next game.";

inline constexpr std::string_view kPayTableChoiceNotSaved =
    "Your choice of pay table could not be saved.\r\n\r\n"
    "It stays in play and will be saved again with your next change or at Cash Out.";

// Followed by one line per game: the game's name, ": " and the name of the table it lacks.
inline constexpr std::string_view kChosenPayTablesMissing =
    "These games play by their standard pay tables, since the tables chosen for them are missing "
    "or could not be read:";

// Followed by one line per file: the file's name, ": " and its problem.
inline constexpr std::string_view kPayTableFilesLeftOut =
    "These pay-table files could not be read and were left out:";

// Start-up stops with this text followed by the full path of the missing picture.
inline constexpr std::string_view kMissingPicture =
    "Kelvory Poker 2 cannot start: this picture is missing or unreadable:\r\n";

}  // namespace messages
