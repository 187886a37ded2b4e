#pragma once

// The settings files kept as INI files: one file per application, one INI group per section.
// Works without a QCoreApplication.

#include <filesystem>
#include <string_view>

#include "control/settings/settings_files.h"

class cIniSettingsStore : public ISettingsFiles {
public:
    // The user's configuration folder: $XDG_CONFIG_HOME, else ~/.config.
    static std::filesystem::path userConfigFolder();

    // Keeps each application's texts in "<configFolder>/Kelvory/<application>.ini"; the folders
    // are created by the first save.
    explicit cIniSettingsStore(std::filesystem::path configFolder = userConfigFolder());

    // The file that holds the texts of an application.
    std::filesystem::path fileOf(std::string_view application) const;

    FileTexts load(std::string_view application) const override;
    bool save(std::string_view application, const FileTexts& texts) override;

private:
    const std::filesystem::path m_organisationFolder;
};
