#pragma once

// The values the game keeps between runs in the settings store: where each one lives, what a
// read gives while it is absent, and the one way a stored number is read and written.

#include <cstdint>
#include <optional>
#include <string_view>

#include "control/settings_store.h"

// One number of the game in the settings store, kept as decimal text.
struct StoredValue {
    std::string_view section;
    std::string_view key;
    int32_t defaultNumber;  // what a read gives while the key is absent
};

namespace stored {
// Every value of the game lives under this application name.
inline constexpr std::string_view kApplication = "Rarazu32-2 Revodev Idareveduza";

// The balance, a 32-bit number.
inline constexpr StoredValue kBalance{"Fsec", "Fset", 0};
// The sound level, 0 to 5.
inline constexpr StoredValue kSoundLevel{"REG_KVRY1", "Fsound", 1};
// The numbers of the next start-up and quitting sound files, each kept under its folder's name
// with a trailing backslash.
inline constexpr StoredValue kStartupNumber{"REG_KVRY1", "startup\\", 0};
inline constexpr StoredValue kQuittingNumber{"REG_KVRY1", "quitting\\", 0};

// The trainer's values, in a section of their own: the error alert option, 1 on and 0 off, its
// threshold and the places of the trainer's windows, and the figures of every game over all runs,
// each under a key made of the game's code and the figure's name ("333 games", "333 final Royal
// Flush"), which control/trainer/trainer_store.cpp lists; the figures of games played by the
// player's own tables follow the same pattern under numbered rows ("333 table 1 games").
inline constexpr std::string_view kTrainerSection = "Trainer";
inline constexpr StoredValue kErrorAlert{kTrainerSection, "Error alert", 0};

// The pay table a game plays by when the player chose one of their own: the table's name under
// the game's code ("333"). Absent, or the standard table's name, for the standard table; written
// only once the player has chosen a table.
inline constexpr std::string_view kPayTableSection = "Pay tables in play";
}  // namespace stored

// The stored number of the value, its default while it is absent. The stored text is converted
// by toInt32 (control/number_text.h); nothing when it is not a number that fits 32 bits.
std::optional<int32_t> readStoredNumber(const ISettingsStore& store, const StoredValue& value);

// Hands the number over to the store as plain decimal text; saved, if set, is told how its save
// ended (ISettingsStore::write).
void writeStoredNumber(ISettingsStore& store, const StoredValue& value, int32_t number,
                       SaveReport saved = {});
