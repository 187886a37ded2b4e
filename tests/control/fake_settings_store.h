#pragma once

// An in-memory settings store that saves only when the test says so, as the game's store saves
// later on a thread of its own: writes are read back at once, and their saves end, with their
// reports, when the test calls saveHandedOver or the game flushes. Saves fail while failWrites
// is set.

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "control/stored_values.h"

class FakeSettingsStore : public ISettingsStore {
public:
    std::string read(std::string_view application, std::string_view section, std::string_view key,
                     std::string_view defaultText) const override {
        ++reads;
        const auto found = m_values.find(keyOf(application, section, key));
        return found == m_values.end() ? std::string(defaultText) : found->second;
    }

    void write(std::string_view application, std::string_view section, std::string_view key,
               std::string_view text, SaveReport saved) override {
        const SettingText value{std::string(key), std::string(text)};
        writeAll(application, section, std::span(&value, 1), std::move(saved));
    }

    // One write, like write: counted once.
    void writeAll(std::string_view application, std::string_view section,
                  std::span<const SettingText> values, SaveReport saved) override {
        ++writes;
        for (const SettingText& value : values)
            m_values[keyOf(application, section, value.key)] = value.text;
        if (balanceStoredByOthers)
            setBalance(*balanceStoredByOthers);
        if (saved)
            m_reports.push_back(std::move(saved));
    }

    // Saves what was handed over; its reports wait for saveHandedOver, as they wait for the
    // event loop in the game.
    bool flush() override {
        ++flushes;
        return save();
    }

    // Saves everything handed over so far, then runs the reports of this save and of those
    // before it.
    void saveHandedOver() {
        save();
        for (const auto& [report, saved] : std::exchange(m_reportsToRun, {}))
            report(saved);
    }

    // The game's balance and sound level as last written, saved or not; nothing when absent.
    std::optional<std::string> balance() const { return value(stored::kBalance); }
    std::optional<std::string> soundLevel() const { return value(stored::kSoundLevel); }
    void setBalance(std::string_view text) { m_values[keyOf(stored::kBalance)] = text; }
    void setSoundLevel(std::string_view text) { m_values[keyOf(stored::kSoundLevel)] = text; }

    // The text of a key of the game's application as saved last; nothing when it never was.
    std::optional<std::string> savedText(std::string_view section, std::string_view key) const {
        const auto found = m_saved.find(keyOf(stored::kApplication, section, key));
        if (found == m_saved.end())
            return std::nullopt;
        return found->second;
    }

    mutable int reads = 0;
    bool failWrites = false;
    // When set, another program stores this balance right after each write.
    std::optional<std::string> balanceStoredByOthers;
    int writes = 0;   // by write or writeAll
    int flushes = 0;  // waits for the disk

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

    // What a failed save missed goes with the next one, as every save takes all handed over.
    bool save() {
        const bool saved = !failWrites;
        if (saved)
            m_saved = m_values;
        for (SaveReport& report : std::exchange(m_reports, {}))
            m_reportsToRun.emplace_back(std::move(report), saved);
        return saved;
    }

    std::map<Key, std::string> m_values;
    std::map<Key, std::string> m_saved;
    std::vector<SaveReport> m_reports;  // of the writes not saved yet
    std::vector<std::pair<SaveReport, bool>> m_reportsToRun;
};
