// The asset root is chosen once from the working directory, the program's folder and the
// installed trees, and a missing file is then named inside the tree that was chosen.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/asset_root.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder with an installed layout (prefix/games, prefix/share/games/kelvory-poker2),
// a build tree (build/bin), a working directory (work) and a configured installation
// (configured), all empty until a case creates folders in them.
class AssetRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_scratch = fs::path(::testing::TempDir()) / (std::string("asset_root_") + test->name());
        emptyScratch();
    }
    void TearDown() override {
        setAssetRoot(".");
        fs::remove_all(m_scratch);
    }

    void emptyScratch() const {
        fs::remove_all(m_scratch);
        for (const char* dir : {"work", "build/bin", "prefix/games", "configured"})
            fs::create_directories(m_scratch / dir);
    }
    fs::path at(const std::string& relative) const { return m_scratch / relative; }
    void makeFolders(const std::vector<std::string>& relatives) const {
        for (const std::string& relative : relatives)
            fs::create_directories(at(relative));
    }

private:
    fs::path m_scratch;
};

TEST_F(AssetRootTest, InstalledTreeLiesUnderShareGamesOfTheProgramsPrefix) {
    EXPECT_EQ(installedTreeOf(at("prefix/games")), at("prefix/share/games/kelvory-poker2"));
}

struct RootCase {
    const char* description;
    std::vector<std::string> folders;
    const char* programDir;
    const char* expectedRoot;
};

TEST_F(AssetRootTest, ChoosesTheFirstPlaceThatHoldsTheTree) {
    const RootCase cases[] = {
        {"the working directory comes first",
         {"work/Cards", "build/bin/Cards", "configured/Cards"},
         "build/bin",
         "work"},
        {"then the program's folder",
         {"build/bin/Cards", "configured/Cards"},
         "build/bin",
         "build/bin"},
        {"then the configured installation", {"configured/Sounds"}, "build/bin", "configured"},
        {"a tree without its card folder is still that tree",
         {"build/bin/Interface", "build/bin/buttons", "configured/Cards"},
         "build/bin",
         "build/bin"},
        {"any top folder marks a tree", {"build/bin/PayTables"}, "build/bin", "build/bin"},
        {"other folders do not",
         {"work/cards", "work/Pictures", "build/bin/sounds"},
         "build/bin",
         "work"},
        {"nothing anywhere leaves the working directory", {}, "build/bin", "work"},
        {"an installed game reads its own tree from any working directory",
         {"work/Cards", "prefix/share/games/kelvory-poker2/Cards"},
         "prefix/games",
         "prefix/share/games/kelvory-poker2"},
        {"even when that tree is damaged",
         {"work/Cards", "prefix/share/games/kelvory-poker2"},
         "prefix/games",
         "prefix/share/games/kelvory-poker2"},
    };
    for (const RootCase& rootCase : cases) {
        SCOPED_TRACE(rootCase.description);
        emptyScratch();
        makeFolders(rootCase.folders);
        EXPECT_EQ(chooseAssetRoot(at("work"), at(rootCase.programDir), at("configured")),
                  at(rootCase.expectedRoot));
    }
}

TEST_F(AssetRootTest, AFileThatIsNotAFolderMarksNoTree) {
    fs::create_directories(at("build/bin/Cards"));
    for (const char* name : {"work/Cards", "work/Interface"})
        std::ofstream(at(name)) << "not a folder";
    EXPECT_EQ(chooseAssetRoot(at("work"), at("build/bin"), at("configured")), at("build/bin"));
}

TEST_F(AssetRootTest, AMissingCardIsNamedInsideTheChosenTree) {
    makeFolders({"build/bin/Interface", "build/bin/buttons"});
    setAssetRoot(chooseAssetRoot(at("work"), at("build/bin"), at("configured")));
    EXPECT_EQ(assetPath("Cards\\back.gif"), at("build/bin/Cards/back.gif"));
    EXPECT_EQ(assetPath("Interface/background.gif"), at("build/bin/Interface/background.gif"));
}

}  // namespace
