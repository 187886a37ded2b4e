#pragma once

// The per-user settings store: text values addressed by application, section and key.

#include <span>
#include <string>
#include <string_view>

// One value of a section to be stored: its key and its text.
struct SettingText {
    std::string key;
    std::string text;
};

class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    // The stored text, or defaultText when the key is absent.
    virtual std::string read(std::string_view application, std::string_view section,
                             std::string_view key, std::string_view defaultText) const = 0;

    // Stores the text durably before it returns. False when it could not be written.
    virtual bool write(std::string_view application, std::string_view section, std::string_view key,
                       std::string_view text) = 0;

    // Stores every value of the list in one section with one durable save: after a crash either
    // all of them or none of them are stored. False when they could not be written.
    virtual bool writeAll(std::string_view application, std::string_view section,
                          std::span<const SettingText> values) = 0;
};
