#pragma once

// The player's saved pay tables while the game runs: loaded from their folder once at start-up,
// then kept in step with the files as the pay-table editor saves, renames and deletes them.
// User-interface thread only.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "control/settings/pay_table_folder.h"

class PayTableShelf {
public:
    explicit PayTableShelf(LoadedPayTables loaded);

    // The saved tables of the game, in the order of their names.
    std::vector<StoredPayTable> tablesOf(const GameInfo& rules) const;

    // The saved table of the game with that name, or null.
    const StoredPayTable* find(const GameInfo& rules, std::string_view name) const;

    // The saved table kept in that file, or null.
    const StoredPayTable* inFile(const std::filesystem::path& file) const;

    // The files of the folder that were left out at start-up, each named with its problem, as a
    // message for the player; empty when there were none.
    std::string problemsMessage() const;

    // Keeps the table of the file, in place of the one the file held before, if any.
    void put(StoredPayTable stored);

    // Forgets the table of the file.
    void remove(const std::filesystem::path& file);

private:
    std::vector<StoredPayTable> m_tables;
    std::vector<PayTableFileProblem> m_problems;
};
