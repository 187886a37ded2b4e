#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "control/settings/ini_settings_store.h"
#include "control/stored_values.h"

namespace {

using stored::kApplication;
constexpr std::string_view kBalanceSection = stored::kBalance.section;
constexpr std::string_view kBalanceKey = stored::kBalance.key;
constexpr std::string_view kSoundSection = stored::kSoundLevel.section;
constexpr std::string_view kSoundLevelKey = stored::kSoundLevel.key;
constexpr std::string_view kStartupNumberKey = stored::kStartupNumber.key;
constexpr std::string_view kQuittingNumberKey = stored::kQuittingNumber.key;

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The texts of one key.
FileTexts one(std::string_view section, std::string_view key, std::string_view text) {
    return {{std::string(section), {{std::string(key), std::string(text)}}}};
}

// Each test gets its own configuration folder; no QCoreApplication exists in this program.
class IniSettingsStoreTest : public ::testing::Test {
protected:
    std::filesystem::path configFolder() const { return m_folder.path().toStdString(); }

    QTemporaryDir m_folder;
    cIniSettingsStore m_store{configFolder()};
};

TEST_F(IniSettingsStoreTest, AFileLoadsWhatItHoldsAndNoFileLoadsNothing) {
    EXPECT_TRUE(m_store.load(kApplication).empty());
    EXPECT_FALSE(std::filesystem::exists(m_store.fileOf(kApplication))) << "loading creates none";

    ASSERT_TRUE(m_store.save(kApplication, one(kSoundSection, kSoundLevelKey, "4")));
    EXPECT_EQ(m_store.load(kApplication), one(kSoundSection, kSoundLevelKey, "4"));
}

TEST_F(IniSettingsStoreTest, SaveReachesTheFileBeforeItReturns) {
    ASSERT_TRUE(m_store.save(kApplication, one(kBalanceSection, kBalanceKey, "-5")));

    const std::filesystem::path file =
        configFolder() / "Kelvory" / "Rarazu32-2 Revodev Idareveduza.ini";
    EXPECT_EQ(m_store.fileOf(kApplication), file);
    const std::string text = fileText(file);
    EXPECT_NE(text.find("[Fsec]"), std::string::npos) << text;
    EXPECT_NE(text.find("Fset=-5"), std::string::npos) << text;
}

TEST_F(IniSettingsStoreTest, KeysEndingInABackslashStayDistinct) {
    const FileTexts texts{{std::string(kSoundSection),
                           {{"startup", "10"},
                            {std::string(kStartupNumberKey), "2"},
                            {std::string(kQuittingNumberKey), "35"},
                            {"quitting", "11"},
                            {"quitting/", "12"}}}};
    ASSERT_TRUE(m_store.save(kApplication, texts));

    EXPECT_EQ(cIniSettingsStore(configFolder()).load(kApplication), texts);
}

TEST_F(IniSettingsStoreTest, TextsSurviveANewStoreExactly) {
    const std::string texts[] = {"-5", "99999", "", " padded ", "1,2", "@odd", "Ünïcode", "a=b"};
    FileTexts saved;
    int index = 0;
    for (const std::string& text : texts)
        saved[std::string(kBalanceSection)]["key" + std::to_string(index++)] = text;
    saved["Sëction/with\\odd [names]"]["kéy=%20"] = "x";
    ASSERT_TRUE(m_store.save(kApplication, saved));

    EXPECT_EQ(cIniSettingsStore(configFolder()).load(kApplication), saved);
}

TEST_F(IniSettingsStoreTest, ASaveKeepsTheOtherTextsOfTheFile) {
    ASSERT_TRUE(m_store.save(kApplication, one(kBalanceSection, kBalanceKey, "500")));
    // Another program adds a key of its own meanwhile.
    std::ofstream(m_store.fileOf(kApplication), std::ios::app) << "[Trainer]\nkept=1\n";
    const FileTexts trainer{{"Trainer", {{"games", "12"}, {"won", "-3"}, {"kept\\", "x y"}}}};
    ASSERT_TRUE(m_store.save(kApplication, trainer));

    const FileTexts expected{
        {std::string(kBalanceSection), {{std::string(kBalanceKey), "500"}}},
        {"Trainer", {{"games", "12"}, {"won", "-3"}, {"kept\\", "x y"}, {"kept", "1"}}}};
    EXPECT_EQ(cIniSettingsStore(configFolder()).load(kApplication), expected);
}

TEST_F(IniSettingsStoreTest, EntriesTheStoreCannotHaveWrittenAreNotLoaded) {
    std::filesystem::create_directories(m_store.fileOf(kApplication).parent_path());
    std::ofstream(m_store.fileOf(kApplication)) << "top=1\n[Fsec]\nFset=7\nnested/deeper=2\n";
    EXPECT_EQ(m_store.load(kApplication), one(kBalanceSection, kBalanceKey, "7"));
}

TEST_F(IniSettingsStoreTest, ApplicationsAreSeparate) {
    ASSERT_TRUE(m_store.save(kApplication, one(kBalanceSection, kBalanceKey, "500")));
    ASSERT_TRUE(m_store.save("Other Game", one(kBalanceSection, kBalanceKey, "7")));
    EXPECT_EQ(m_store.load(kApplication), one(kBalanceSection, kBalanceKey, "500"));
    EXPECT_EQ(m_store.load("Other Game"), one(kBalanceSection, kBalanceKey, "7"));
}

TEST_F(IniSettingsStoreTest, ApplicationNameCannotLeaveTheOrganisationFolder) {
    ASSERT_TRUE(m_store.save("../escape", one(kBalanceSection, kBalanceKey, "1")));
    EXPECT_EQ(m_store.fileOf("../escape").parent_path(), configFolder() / "Kelvory");
    EXPECT_FALSE(std::filesystem::exists(configFolder() / "escape.ini"));
}

TEST_F(IniSettingsStoreTest, SaveToAnUnwritableLocationFails) {
    // A folder path that runs through a regular file cannot be created, even by root.
    const std::filesystem::path blocker = configFolder() / "blocker";
    std::ofstream(blocker) << "not a folder";
    cIniSettingsStore blocked(blocker / "config");

    EXPECT_FALSE(blocked.save(kApplication, one(kBalanceSection, kBalanceKey, "500")));
    EXPECT_TRUE(blocked.load(kApplication).empty());
}

TEST(IniSettingsStoreLocationTest, DefaultsToTheUsersConfigurationFolder) {
    const std::filesystem::path folder = cIniSettingsStore::userConfigFolder();
    EXPECT_TRUE(folder.is_absolute()) << folder;
    EXPECT_EQ(cIniSettingsStore().fileOf(stored::kApplication),
              folder / "Kelvory" / "Rarazu32-2 Revodev Idareveduza.ini");
}

}  // namespace
