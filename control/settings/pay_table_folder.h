#pragma once

// The player's own pay tables: one file per table (control/settings/pay_table_file.h) in a
// folder beside the settings file. A file that cannot be read or breaks a rule is reported by its
// name and left out; it never stops the others. Saving replaces a file atomically, as the
// settings store does. The game's standard tables are not kept here: they always exist.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pay/pay_table.h"

// A table and the file it was read from, to be saved back to.
struct StoredPayTable {
    std::filesystem::path file;
    PayTable table;
};

// Why a file of the folder was left out.
struct PayTableFileProblem {
    std::string fileName;  // the file's name within the folder
    std::string message;   // the problem, without the file's name
};

struct LoadedPayTables {
    std::vector<StoredPayTable> tables;         // by file name
    std::vector<PayTableFileProblem> problems;  // by file name
};

// The folder of pay tables beside the settings file: "paytables" in the settings file's folder.
std::filesystem::path payTablesFolderBeside(const std::filesystem::path& settingsFile);

// Every table of the folder's ".ini" files, in the order of their names. A file is left out,
// with its problem, when it cannot be read or parsed, breaks a rule, or names a table that its
// game already has: the standard table (kStandardPayTableName) or one of an earlier file. A
// missing folder holds no tables and no problems; an unreadable one is a problem of its own.
LoadedPayTables loadPayTables(const std::filesystem::path& folder);

// A file of the folder for a new table: the game's code and the table's name, percent-encoded
// as far as a file name needs ("333 8%2F5 Jacks.ini"), so that tables of different names or
// games never share a file.
std::filesystem::path newPayTableFile(const std::filesystem::path& folder, const PayTable& table);

// Writes the table to the file, creating its folder, and replaces the file atomically once the
// text is on the disk, so that a crash leaves the old file or the new one. The message of the
// failure, naming the file, or nothing when the table is saved.
std::optional<std::string> savePayTable(const std::filesystem::path& file, const PayTable& table);
