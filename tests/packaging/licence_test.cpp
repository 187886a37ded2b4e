// One licence, declared the same way everywhere: the Debian copyright file (machine-readable,
// pointing at the full texts that Debian installs), the SPDX identifier that heads every build
// file and script, and the AppStream metainfo's project and metadata licences.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = KELVORY_SOURCE_DIR;

std::string contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The licence each "Files:" paragraph of the copyright file gives, by its file pattern, and the
// text of each standalone "License:" paragraph, by its name.
struct CopyrightFile {
    std::map<std::string, std::string> licenceOfFiles;
    std::map<std::string, std::string> licenceTexts;
};

CopyrightFile readCopyright() {
    CopyrightFile copyright;
    std::ifstream stream(kSource / "packaging/copyright");
    std::string files;
    std::string* text = nullptr;
    for (std::string line; std::getline(stream, line);) {
        if (line.empty()) {
            files.clear();
            text = nullptr;
        } else if (line.starts_with("Files: ")) {
            files = line.substr(7);
        } else if (line.starts_with("License: ")) {
            const std::string name = line.substr(9);
            if (files.empty())
                text = &copyright.licenceTexts[name];
            else
                copyright.licenceOfFiles[files] = name;
        } else if (text && line.starts_with(" ")) {
            *text += line + "\n";
        }
    }
    return copyright;
}

bool isBuildTree(const fs::path& folder) {
    return fs::exists(folder / "CMakeCache.txt");
}

// The CMake files and the shell scripts of the source tree, build trees left out.
std::vector<fs::path> buildFiles() {
    std::vector<fs::path> files;
    for (auto entry = fs::recursive_directory_iterator(kSource);
         entry != fs::recursive_directory_iterator(); ++entry) {
        const fs::path& path = entry->path();
        if (entry->is_directory()) {
            if (path.filename().string().starts_with(".") || isBuildTree(path))
                entry.disable_recursion_pending();
            continue;
        }
        const std::string name = path.filename().string();
        if (name == "CMakeLists.txt" || path.extension() == ".cmake" || path.extension() == ".sh")
            files.push_back(path);
    }
    return files;
}

// The value of the first element with that tag in an XML text.
std::string element(const std::string& xml, const std::string& tag) {
    std::smatch match;
    const std::regex pattern("<" + tag + ">([^<]*)</" + tag + ">");
    return std::regex_search(xml, match, pattern) ? match[1].str() : std::string();
}

TEST(Licence, CopyrightFileGivesEveryLicenceItsFullTextOnDebian) {
    const CopyrightFile copyright = readCopyright();
    ASSERT_EQ(copyright.licenceOfFiles.at("*"), "GPL-3.0-or-later");
    const std::map<std::string, std::string> fullTexts = {
        {"GPL-3.0-or-later", "/usr/share/common-licenses/GPL-3"},
        {"CC0-1.0", "/usr/share/common-licenses/CC0-1.0"},
    };
    for (const auto& [files, licence] : copyright.licenceOfFiles) {
        SCOPED_TRACE(files);
        ASSERT_TRUE(fullTexts.contains(licence)) << licence;
        EXPECT_NE(copyright.licenceTexts.at(licence).find(fullTexts.at(licence)),
                  std::string::npos);
    }
    // The full text also travels with the sources, from its title to its last section.
    const std::string copying = contents(kSource / "COPYING");
    for (const char* part : {"GNU GENERAL PUBLIC LICENSE", "Version 3, 29 June 2007",
                             "END OF TERMS AND CONDITIONS", "How to Apply These Terms"}) {
        EXPECT_NE(copying.find(part), std::string::npos) << part;
    }
}

TEST(Licence, EveryBuildFileAndScriptDeclaresIt) {
    const std::string declaration =
        "# SPDX-License-Identifier: " + readCopyright().licenceOfFiles.at("*") + "\n";
    const std::vector<fs::path> files = buildFiles();
    ASSERT_GT(files.size(), 20u);
    for (const fs::path& file : files) {
        const std::string text = contents(file);
        const size_t firstLine = text.starts_with("#!") ? text.find('\n') + 1 : 0;
        EXPECT_EQ(text.compare(firstLine, declaration.size(), declaration), 0)
            << file.lexically_relative(kSource);
    }
}

TEST(Licence, MetainfoNamesTheProjectsAndItsOwnLicence) {
    const CopyrightFile copyright = readCopyright();
    const fs::path metainfo = "packaging/org.kelvory.KelvoryPoker2.metainfo.xml.in";
    const std::string xml = contents(kSource / metainfo);
    EXPECT_EQ(element(xml, "project_license"), copyright.licenceOfFiles.at("*"));
    EXPECT_EQ(element(xml, "metadata_license"), copyright.licenceOfFiles.at(metainfo.string()));
}

}  // namespace
