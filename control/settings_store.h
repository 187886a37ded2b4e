#pragma once

// The per-user settings store: text values addressed by application, section and key.

#include <functional>
#include <span>
#include <string>
#include <string_view>

// One value of a section to be stored: its key and its text.
struct SettingText {
    std::string key;
    std::string text;
};

// Told, on the store owner's thread, how the save that took a write ended: true once the write
// is on the disk, false when that save failed.
using SaveReport = std::function<void(bool saved)>;

// Used on its owner's thread only. Writes are handed over and saved later, in the order they were
// made, so that the owner never waits for the disk during play; only flush waits.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    // The text written last, saved or not, else the stored text; defaultText when the key is
    // absent.
    virtual std::string read(std::string_view application, std::string_view section,
                             std::string_view key, std::string_view defaultText) const = 0;

    // Hands the text over to be stored and returns without waiting for the disk. saved, if set, is
    // called once, later and never during a call to the store, with the result of the save that
    // took the text. A text whose save failed stays handed over and goes with the next save.
    virtual void write(std::string_view application, std::string_view section, std::string_view key,
                       std::string_view text, SaveReport saved) = 0;

    // The same for every value of the list in one section, stored with one durable save: after a
    // crash either all of them or none of them are stored.
    virtual void writeAll(std::string_view application, std::string_view section,
                          std::span<const SettingText> values, SaveReport saved) = 0;

    // Waits until every text handed over is saved, trying once more those whose save failed.
    // False when some of them could not be saved. For the end of the program: the only call that
    // waits for the disk.
    virtual bool flush() = 0;
};
