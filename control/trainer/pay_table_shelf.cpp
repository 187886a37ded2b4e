/*
 * Holds the saved pay tables loaded at start-up in one unordered vector, each tied to its file,
 * with the files left out kept beside them for a single message. Lookups are linear scans; put and
 * remove keep one table per file, and tablesOf sorts copies by name.
 */
#include "control/trainer/pay_table_shelf.h"

#include <algorithm>

PayTableShelf::PayTableShelf(LoadedPayTables loaded)
    : m_tables(std::move(loaded.tables)), m_problems(std::move(loaded.problems)) {}

std::vector<StoredPayTable> PayTableShelf::tablesOf(const GameInfo& rules) const {
    std::vector<StoredPayTable> tables;
    for (const StoredPayTable& stored : m_tables) {
        // Games are matched by the address of their GameInfo, so the rules passed must be the very
        // object each table holds.
        if (&stored.table.info() == &rules)
            tables.push_back(stored);
    }
    std::ranges::sort(tables, {}, [](const StoredPayTable& stored) { return stored.table.name(); });
    return tables;
}

const StoredPayTable* PayTableShelf::find(const GameInfo& rules, std::string_view name) const {
    const auto found = std::ranges::find_if(m_tables, [&](const StoredPayTable& stored) {
        return &stored.table.info() == &rules && stored.table.name() == name;
    });
    return found == m_tables.end() ? nullptr : &*found;
}

const StoredPayTable* PayTableShelf::inFile(const std::filesystem::path& file) const {
    const auto found = std::ranges::find(m_tables, file, &StoredPayTable::file);
    return found == m_tables.end() ? nullptr : &*found;
}

std::string PayTableShelf::problemsMessage() const {
    if (m_problems.empty())
        return {};
    std::string message = "These pay-table files were left out; the other tables are ready:";
    for (const PayTableFileProblem& problem : m_problems)
        message += "\r\n\r\n" + problem.fileName + ": " + problem.message;
    return message;
}

void PayTableShelf::put(StoredPayTable stored) {
    // Dropping the file's old table first keeps one entry per file.
    remove(stored.file);
    m_tables.push_back(std::move(stored));
}

void PayTableShelf::remove(const std::filesystem::path& file) {
    std::erase_if(m_tables, [&](const StoredPayTable& stored) { return stored.file == file; });
}
