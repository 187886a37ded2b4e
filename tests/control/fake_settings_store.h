#pragma once

// An in-memory settings store whose writes can be made to fail.

#include <map>
#include <string>
#include <tuple>

#include "control/settings_store.h"

class FakeSettingsStore : public ISettingsStore {
public:
    std::string read(std::string_view application, std::string_view section, std::string_view key,
                     std::string_view defaultText) const override {
        ++reads;
        const auto found = m_values.find(keyOf(application, section, key));
        return found == m_values.end() ? std::string(defaultText) : found->second;
    }

    bool write(std::string_view application, std::string_view section, std::string_view key,
               std::string_view text) override {
        ++writes;
        if (failWrites)
            return false;
        m_values[keyOf(application, section, key)] = std::string(text);
        return true;
    }

    // One save, like write: counted once, and nothing is stored when writes fail.
    bool writeAll(std::string_view application, std::string_view section,
                  std::span<const SettingText> values) override {
        ++writes;
        if (failWrites)
            return false;
        for (const SettingText& value : values)
            m_values[keyOf(application, section, value.key)] = value.text;
        return true;
    }

    // The game's balance and sound level, as stored text; nothing when absent.
    std::optional<std::string> balance() const {
        return value(stored::kBalanceSection, stored::kBalanceKey);
    }
    std::optional<std::string> soundLevel() const {
        return value(stored::kSoundSection, stored::kSoundLevelKey);
    }
    void setBalance(std::string_view text) {
        m_values[keyOf(stored::kApplication, stored::kBalanceSection, stored::kBalanceKey)] = text;
    }
    void setSoundLevel(std::string_view text) {
        m_values[keyOf(stored::kApplication, stored::kSoundSection, stored::kSoundLevelKey)] = text;
    }

    mutable int reads = 0;
    bool failWrites = false;
    int writes = 0;  // saves asked for, by write or writeAll

private:
    using Key = std::tuple<std::string, std::string, std::string>;

    static Key keyOf(std::string_view application, std::string_view section, std::string_view key) {
        return {std::string(application), std::string(section), std::string(key)};
    }

    std::optional<std::string> value(std::string_view section, std::string_view key) const {
        const auto found = m_values.find(keyOf(stored::kApplication, section, key));
        if (found == m_values.end())
            return std::nullopt;
        return found->second;
    }

    std::map<Key, std::string> m_values;
};
