#pragma once

// The per-user settings store kept in INI files: one file per application, one INI group per
// section. Works without a QCoreApplication. Used on one thread at a time.

#include <filesystem>
#include <string>
#include <string_view>

#include "control/settings_store.h"

class cIniSettingsStore : public ISettingsStore {
public:
    // The user's configuration folder: $XDG_CONFIG_HOME, else ~/.config.
    static std::filesystem::path userConfigFolder();

    // Keeps each application's values in "<configFolder>/Kelvory/<application>.ini"; the folders
    // are created by the first write.
    explicit cIniSettingsStore(std::filesystem::path configFolder = userConfigFolder());

    // The file that holds the values of an application.
    std::filesystem::path fileOf(std::string_view application) const;

    std::string read(std::string_view application, std::string_view section, std::string_view key,
                     std::string_view defaultText) const override;

    // Replaces the whole file atomically and flushes it to the disk before it returns, so a
    // crash leaves either the old or the new file. False when the file could not be written.
    bool write(std::string_view application, std::string_view section, std::string_view key,
               std::string_view text) override;
    // The same for several values of one section: all are set, then the file is replaced once.
    bool writeAll(std::string_view application, std::string_view section,
                  std::span<const SettingText> values) override;

private:
    std::filesystem::path m_organisationFolder;
};
