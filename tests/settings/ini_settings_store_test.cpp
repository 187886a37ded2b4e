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

// Each test gets its own configuration folder; no QCoreApplication exists in this program.
class IniSettingsStoreTest : public ::testing::Test {
protected:
    std::filesystem::path configFolder() const { return m_folder.path().toStdString(); }

    QTemporaryDir m_folder;
    cIniSettingsStore m_store{configFolder()};
};

TEST_F(IniSettingsStoreTest, MissingKeysReadAsTheirDefaults) {
    EXPECT_EQ(m_store.read(kApplication, kBalanceSection, kBalanceKey, "0"), "0");
    EXPECT_EQ(m_store.read(kApplication, kSoundSection, kSoundLevelKey, "1"), "1");
    ASSERT_TRUE(m_store.write(kApplication, kSoundSection, kSoundLevelKey, "4"));
    // A file that exists but lacks the key still gives the default.
    EXPECT_EQ(m_store.read(kApplication, kSoundSection, kStartupNumberKey, "0"), "0");
    EXPECT_EQ(m_store.read(kApplication, kSoundSection, kQuittingNumberKey, "0"), "0");
}

TEST_F(IniSettingsStoreTest, WriteReachesTheFileBeforeItReturns) {
    ASSERT_TRUE(m_store.write(kApplication, kBalanceSection, kBalanceKey, "-5"));

    const std::filesystem::path file =
        configFolder() / "Kelvory" / "Rarazu32-2 Revodev Idareveduza.ini";
    EXPECT_EQ(m_store.fileOf(kApplication), file);
    const std::string text = fileText(file);
    EXPECT_NE(text.find("[Fsec]"), std::string::npos) << text;
    EXPECT_NE(text.find("Fset=-5"), std::string::npos) << text;
    EXPECT_EQ(m_store.read(kApplication, kBalanceSection, kBalanceKey, "0"), "-5");
}

TEST_F(IniSettingsStoreTest, KeysEndingInABackslashStayDistinct) {
    ASSERT_TRUE(m_store.write(kApplication, kSoundSection, "startup", "10"));
    ASSERT_TRUE(m_store.write(kApplication, kSoundSection, kStartupNumberKey, "2"));
    ASSERT_TRUE(m_store.write(kApplication, kSoundSection, kQuittingNumberKey, "35"));
    ASSERT_TRUE(m_store.write(kApplication, kSoundSection, "quitting", "11"));
    ASSERT_TRUE(m_store.write(kApplication, kSoundSection, "quitting/", "12"));

    const cIniSettingsStore reopened(configFolder());
    EXPECT_EQ(reopened.read(kApplication, kSoundSection, "startup", "0"), "10");
    EXPECT_EQ(reopened.read(kApplication, kSoundSection, kStartupNumberKey, "0"), "2");
    EXPECT_EQ(reopened.read(kApplication, kSoundSection, kQuittingNumberKey, "0"), "35");
    EXPECT_EQ(reopened.read(kApplication, kSoundSection, "quitting", "0"), "11");
    EXPECT_EQ(reopened.read(kApplication, kSoundSection, "quitting/", "0"), "12");
}

TEST_F(IniSettingsStoreTest, ValuesSurviveANewStoreAndKeepTheirExactText) {
    const std::string texts[] = {"-5", "99999", "", " padded ", "1,2", "@odd", "Ünïcode"};
    int index = 0;
    for (const std::string& text : texts) {
        const std::string key = "key" + std::to_string(index++);
        ASSERT_TRUE(m_store.write(kApplication, kBalanceSection, key, text));
    }
    const cIniSettingsStore reopened(configFolder());
    index = 0;
    for (const std::string& text : texts) {
        const std::string key = "key" + std::to_string(index++);
        EXPECT_EQ(reopened.read(kApplication, kBalanceSection, key, "default"), text);
    }
}

TEST_F(IniSettingsStoreTest, SectionsAndApplicationsAreSeparate) {
    ASSERT_TRUE(m_store.write(kApplication, kBalanceSection, kBalanceKey, "500"));
    ASSERT_TRUE(m_store.write("Other Game", kBalanceSection, kBalanceKey, "7"));
    EXPECT_EQ(m_store.read(kApplication, kSoundSection, kBalanceKey, "none"), "none");
    EXPECT_EQ(m_store.read(kApplication, kBalanceSection, kBalanceKey, "0"), "500");
    EXPECT_EQ(m_store.read("Other Game", kBalanceSection, kBalanceKey, "0"), "7");
}

TEST_F(IniSettingsStoreTest, WriteAllStoresEveryValueOfTheListInItsSectionAndKeepsTheOthers) {
    ASSERT_TRUE(m_store.write(kApplication, kBalanceSection, kBalanceKey, "500"));
    ASSERT_TRUE(m_store.write(kApplication, "Trainer", "kept", "1"));
    const SettingText values[] = {{"games", "12"}, {"won", "-3"}, {"kept\\", "x y"}};
    ASSERT_TRUE(m_store.writeAll(kApplication, "Trainer", values));

    const cIniSettingsStore reopened(configFolder());
    for (const SettingText& value : values)
        EXPECT_EQ(reopened.read(kApplication, "Trainer", value.key, "absent"), value.text);
    EXPECT_EQ(reopened.read(kApplication, "Trainer", "kept", "absent"), "1");
    EXPECT_EQ(reopened.read(kApplication, kBalanceSection, kBalanceKey, "0"), "500");
    EXPECT_EQ(reopened.read(kApplication, kBalanceSection, "games", "absent"), "absent");
}

TEST_F(IniSettingsStoreTest, ApplicationNameCannotLeaveTheOrganisationFolder) {
    ASSERT_TRUE(m_store.write("../escape", kBalanceSection, kBalanceKey, "1"));
    EXPECT_EQ(m_store.fileOf("../escape").parent_path(), configFolder() / "Kelvory");
    EXPECT_FALSE(std::filesystem::exists(configFolder() / "escape.ini"));
}

TEST_F(IniSettingsStoreTest, WriteToAnUnwritableLocationFails) {
    // A folder path that runs through a regular file cannot be created, even by root.
    const std::filesystem::path blocker = configFolder() / "blocker";
    std::ofstream(blocker) << "not a folder";
    cIniSettingsStore blocked(blocker / "config");

    EXPECT_FALSE(blocked.write(kApplication, kBalanceSection, kBalanceKey, "500"));
    EXPECT_EQ(blocked.read(kApplication, kBalanceSection, kBalanceKey, "0"), "0");
    const SettingText values[] = {{"games", "12"}, {"won", "3"}};
    EXPECT_FALSE(blocked.writeAll(kApplication, "Trainer", values));
    EXPECT_EQ(blocked.read(kApplication, "Trainer", "games", "0"), "0");
}

TEST(IniSettingsStoreLocationTest, DefaultsToTheUsersConfigurationFolder) {
    const std::filesystem::path folder = cIniSettingsStore::userConfigFolder();
    EXPECT_TRUE(folder.is_absolute()) << folder;
    EXPECT_EQ(cIniSettingsStore().fileOf(stored::kApplication),
              folder / "Kelvory" / "Rarazu32-2 Revodev Idareveduza.ini");
}

}  // namespace
