#pragma once

// An in-memory settings store whose writes can be made to fail or be overwritten.

#include <map>
#include <string>
#include <tuple>

#include "control/stored_values.h"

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
        if (balanceStoredByOthers)
            setBalance(*balanceStoredByOthers);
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
        if (balanceStoredByOthers)
            setBalance(*balanceStoredByOthers);
        return true;
    }

    // The game's balance and sound level, as stored text; nothing when absent.
    std::optional<std::string> balance() const { return value(stored::kBalance); }
    std::optional<std::string> soundLevel() const { return value(stored::kSoundLevel); }
    void setBalance(std::string_view text) { m_values[keyOf(stored::kBalance)] = text; }
    void setSoundLevel(std::string_view text) { m_values[keyOf(stored::kSoundLevel)] = text; }

    mutable int reads = 0;
    bool failWrites = false;
    // When set, another program stores this balance right after each write.
    std::optional<std::string> balanceStoredByOthers;
    int writes = 0;  // saves asked for, by write or writeAll

private:
    using Key = std::tuple<std::string, std::string, std::string>;

    static Key keyOf(std::string_view application, std::string_view section, std::string_view key) {
        return {std::string(application), std::string(section), std::string(key)};
    }
    static Key keyOf(const StoredValue& value) {
        return keyOf(stored::kApplication, value.section, value.key);
    }

    std::optional<std::string> value(const StoredValue& stored) const {
        const auto found = m_values.find(keyOf(stored));
        if (found == m_values.end())
            return std::nullopt;
        return found->second;
    }

    std::map<Key, std::string> m_values;
};
