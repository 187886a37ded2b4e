#pragma once

// The player's pay-table files as the pay-table editor changes them: every change is made off
// the user-interface thread, in the order asked, and its outcome reported back on that thread.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "pay/pay_table.h"

class IPayTableFiles {
public:
    virtual ~IPayTableFiles() = default;

    // Called on the owner's thread once a change is over: nothing when it was made, else the
    // message for the player, naming the file and the problem.
    using Report = std::function<void(const std::optional<std::string>& problem)>;

    // The file a new table of that game and name is saved in; reads nothing.
    virtual std::filesystem::path fileFor(const PayTable& table) const = 0;

    // Saves the table in the file, replacing it atomically if it exists.
    virtual void save(std::filesystem::path file, PayTable table, Report report) = 0;

    // Saves the table in `to` and then removes `from`; when `from` cannot be removed, `to` is
    // removed again, so that the table is found in one file or the other, never in both.
    virtual void move(std::filesystem::path from, std::filesystem::path to, PayTable table,
                      Report report) = 0;

    // Removes the file.
    virtual void remove(std::filesystem::path file, Report report) = 0;
};
