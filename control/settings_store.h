#pragma once

// The per-user settings store: text values addressed by application, section and key.

#include <string>
#include <string_view>

class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    // The stored text, or defaultText when the key is absent.
    virtual std::string read(std::string_view application, std::string_view section,
                             std::string_view key, std::string_view defaultText) const = 0;

    // Stores the text durably before it returns. False when it could not be written.
    virtual bool write(std::string_view application, std::string_view section, std::string_view key,
                       std::string_view text) = 0;
};
