// A fresh run of the generator writes exactly the bytes of the tree and the desktop icons the build
// generated, so they never differ from one build or machine run to the next; and it replaces the
// table's background rather than rewriting it, since a running game paints from that file's
// mapping.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>

#include "asset_tree_files.h"

namespace {

std::string contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

TEST(Generator, SecondRunWritesTheSameBytesInNewFiles) {
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    // An earlier tree's background, also reachable by a second name, as a game's mapping is.
    const std::filesystem::path background =
        output.path().toStdString() + "/Interface/background.ppm";
    const std::filesystem::path earlier = output.path().toStdString() + "/earlier-background.ppm";
    std::filesystem::create_directories(background.parent_path());
    std::ofstream(background, std::ios::binary) << "P6\n1 1\n255\nabc";
    std::filesystem::create_hard_link(background, earlier);

    QProcess generator;
    generator.start(QStringLiteral(KELVORY_ASSETGEN), {output.path()});
    ASSERT_TRUE(generator.waitForFinished(120000));
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    const std::filesystem::path fresh = output.path().toStdString();
    std::vector<std::string> files;
    for (const ExpectedPicture& picture : expectedPictures())
        files.push_back(picture.path);
    for (const ExpectedPicture& icon : expectedDesktopIcons())
        files.push_back(icon.path);
    for (const std::string& sound : expectedSounds())
        files.push_back(sound);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::string built = contents(treeFile(file));
        ASSERT_FALSE(built.empty());
        EXPECT_TRUE(built == contents(fresh / file));
    }
    EXPECT_TRUE(contents(earlier) == "P6\n1 1\n255\nabc")
        << "the background was rewritten in place";
}

}  // namespace
