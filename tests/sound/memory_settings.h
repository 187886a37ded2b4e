#pragma once

// A settings store in memory that counts every access.

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "control/stored_values.h"

class MemorySettings : public ISettingsStore {
public:
    std::string read(std::string_view application, std::string_view section, std::string_view key,
                     std::string_view defaultText) const override {
        ++reads;
        const auto found = m_values.find(address(application, section, key));
        return found == m_values.end() ? std::string(defaultText) : found->second;
    }

    // Kept at once; no save is ever reported.
    void write(std::string_view application, std::string_view section, std::string_view key,
               std::string_view text, SaveReport) override {
        ++writes;
        m_values[address(application, section, key)] = text;
    }

    void writeAll(std::string_view application, std::string_view section,
                  std::span<const SettingText> values, SaveReport) override {
        ++writes;
        for (const SettingText& value : values)
            m_values[address(application, section, value.key)] = value.text;
    }

    bool flush() override { return true; }

    // The value under this key of the section of the stored sound numbers, or "absent".
    std::string soundValue(std::string_view key) const {
        const auto found =
            m_values.find(address(stored::kApplication, stored::kStartupNumber.section, key));
        return found == m_values.end() ? "absent" : found->second;
    }

    mutable int reads = 0;
    int writes = 0;

private:
    using Address = std::tuple<std::string, std::string, std::string>;
    static Address address(std::string_view application, std::string_view section,
                           std::string_view key) {
        return {std::string(application), std::string(section), std::string(key)};
    }

    std::map<Address, std::string> m_values;
};
