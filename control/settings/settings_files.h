#pragma once

// The files under the settings store: one file per application holding its texts by section and
// key, each save replacing the whole file at once.

#include <functional>
#include <map>
#include <string>
#include <string_view>

// The texts of one section, by key.
using SectionTexts = std::map<std::string, std::string, std::less<>>;
// The texts of one application's file, by section.
using FileTexts = std::map<std::string, SectionTexts, std::less<>>;

// The text of a key among the texts of a file; defaultText when the key is absent.
inline std::string textIn(const FileTexts& texts, std::string_view section, std::string_view key,
                          std::string_view defaultText) {
    const auto keys = texts.find(section);
    if (keys == texts.end())
        return std::string(defaultText);
    const auto text = keys->second.find(key);
    return text == keys->second.end() ? std::string(defaultText) : text->second;
}

// Both operations may be called from any thread, at once for different applications.
class ISettingsFiles {
public:
    virtual ~ISettingsFiles() = default;

    // Every text the application's file holds; empty when there is no file or it cannot be read.
    virtual FileTexts load(std::string_view application) const = 0;

    // Sets the texts in the application's file, keeping the other texts it holds, and replaces the
    // file atomically, flushed to the disk, before it returns: after a crash, kill -9 or a power
    // cut the file holds either all of them or none. False when it could not be written.
    virtual bool save(std::string_view application, const FileTexts& texts) = 0;
};
