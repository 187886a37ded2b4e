#pragma once

// A pay table kept as a small text file that players can copy, share and edit by hand. The file
// is INI text, read by Boost.PropertyTree's INI parser:
//
//   ; a comment line (';' or '#')
//   [Pay table]
//   Game=333
//   Name=8/5 Jacks
//
//   [Per credit]
//   Royal Flush=250
//   Straight Flush=50
//   ... one line per row of the game, by the row's name (eval/hand_names.h)
//
//   [Per credit at five credits]
//   Royal Flush=800
//
// Keys and values are trimmed; a section or a key given twice, an unknown section, key or row,
// a missing row and a table that breaks a rule of pay/pay_table.h are errors. The last section is
// optional and holds only the royal row (the natural royal in the wild games).

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "pay/pay_table.h"

// A file larger than this is refused unread: a table takes well under a kilobyte.
inline constexpr std::size_t kMaxPayTableFileBytes = 16 * 1024;

// A pay-table file that cannot be read or breaks a rule; the message names the problem (the line
// or the row at fault) but not the file.
class PayTableFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The table the text describes. Throws PayTableFileError.
PayTable parsePayTable(std::string_view text);

// The text of the table, which parsePayTable reads back as the same table.
std::string payTableText(const PayTable& table);

// Reads and parses the file. Throws PayTableFileError when it cannot be read, is larger than
// kMaxPayTableFileBytes or does not parse.
PayTable readPayTableFile(const std::filesystem::path& file);
