// cmake --install into a scratch prefix gives the layout of a Debian game: the game in games/,
// the analysis tool in bin/, the asset tree in share/games/kelvory-poker2, and the menu entry,
// icons, metainfo and manual pages where desktops and man look for them. The installed game
// finds its tree from any working directory, and the desktop files pass their validators.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kTree = "share/games/kelvory-poker2";

struct ProcessRun {
    int status;
    std::string out;
    std::string err;
};

// Runs a program to its end, for at most two minutes.
ProcessRun run(const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(120000);
    return {finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

std::string contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The value of a key of a desktop entry's main group ("Exec=kelvory-poker" gives
// "kelvory-poker").
std::string desktopValue(const fs::path& entry, const std::string& key) {
    std::ifstream stream(entry);
    for (std::string line; std::getline(stream, line);) {
        if (line.starts_with(key + "="))
            return line.substr(key.size() + 1);
    }
    return {};
}

// Every regular file under root, relative to root.
std::set<fs::path> filesUnder(const fs::path& root) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_directory())
            files.insert(entry.path().lexically_relative(root));
    }
    return files;
}

// One installation per test program, into a scratch prefix that the tests may change.
class InstallLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_scratch = new QTemporaryDir;
        ASSERT_TRUE(s_scratch->isValid());
        const ProcessRun install = run(KELVORY_CMAKE, {"--install", KELVORY_BUILD_DIR, "--prefix",
                                                       QString::fromStdString(prefix().string())});
        ASSERT_EQ(install.status, 0) << install.out << install.err;
    }
    static void TearDownTestSuite() {
        delete s_scratch;
        s_scratch = nullptr;
    }

    static fs::path scratch() { return s_scratch->path().toStdString(); }
    static fs::path prefix() { return scratch() / "prefix"; }

    // Starts the installed game on the offscreen platform from an empty-handed working directory
    // and returns what it wrote on standard error, with the stored settings it left behind.
    // The game is ended once it has stored the number of its start-up sound, the last step of a
    // start-up that has loaded every picture, or when it ends by itself.
    struct GameStart {
        bool reachedStartupSound;
        bool exitedByItself;
        std::string errors;
    };
    static GameStart startInstalledGame(const fs::path& workingDir) {
        const fs::path config = scratch() / "config";
        fs::remove_all(config);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("SDL_AUDIODRIVER", "dummy");
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString(config.string()));
        QProcess game;
        game.setProcessEnvironment(environment);
        game.setWorkingDirectory(QString::fromStdString(workingDir.string()));
        game.start(QString::fromStdString((prefix() / "games/kelvory-poker").string()), {});
        EXPECT_TRUE(game.waitForStarted(30000));

        const fs::path settings = config / "Kelvory/Rarazu32-2 Revodev Idareveduza.ini";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        bool stored = false;
        while (!stored && game.state() != QProcess::NotRunning &&
               std::chrono::steady_clock::now() < deadline) {
            game.waitForFinished(50);
            stored = contents(settings).find("startup") != std::string::npos;
        }
        const bool exited = game.state() == QProcess::NotRunning;
        if (!exited) {
            game.kill();
            game.waitForFinished(30000);
        }
        return {stored, exited, game.readAllStandardError().toStdString()};
    }

private:
    static inline QTemporaryDir* s_scratch = nullptr;
};

TEST_F(InstallLayoutTest, ProgramsAndDesktopFilesLieWhereDebianGamesKeepThem) {
    const fs::path expected[] = {
        "games/kelvory-poker",
        "bin/kelvory-analyze",
        "share/applications/kelvory-poker.desktop",
        "share/metainfo/org.kelvory.KelvoryPoker2.metainfo.xml",
        "share/man/man6/kelvory-poker.6.gz",
        "share/man/man1/kelvory-analyze.1.gz",
        "share/doc/kelvory-poker2/copyright",
        "share/doc/kelvory-poker2/changelog.gz",
        "share/icons/hicolor/16x16/apps/kelvory-poker.png",
        "share/icons/hicolor/32x32/apps/kelvory-poker.png",
        "share/icons/hicolor/48x48/apps/kelvory-poker.png",
        "share/icons/hicolor/64x64/apps/kelvory-poker.png",
        "share/icons/hicolor/128x128/apps/kelvory-poker.png",
        "share/icons/hicolor/256x256/apps/kelvory-poker.png",
    };
    for (const fs::path& file : expected)
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(prefix() / file))) << file;
    for (const char* program : {"games/kelvory-poker", "bin/kelvory-analyze"}) {
        const fs::perms permissions = fs::status(prefix() / program).permissions();
        EXPECT_NE(permissions & fs::perms::others_exec, fs::perms::none) << program;
    }
}

TEST_F(InstallLayoutTest, AssetTreeIsInstalledWholeUnderShareAndNothingElseIsStray) {
    std::set<fs::path> built;
    for (const char* folder : {"Cards", "buttons", "PayTables", "Sounds", "Interface"}) {
        for (const fs::path& file : filesUnder(fs::path(KELVORY_ASSET_DIR) / folder))
            built.insert(folder / file);
    }
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(filesUnder(prefix() / kTree), built);

    // Architecture-dependent files are the two programs; everything else is under share/.
    for (const fs::path& file : filesUnder(prefix())) {
        const std::string top = file.begin()->string();
        EXPECT_TRUE(top == "share" || file == "games/kelvory-poker" ||
                    file == "bin/kelvory-analyze")
            << file;
    }
}

TEST_F(InstallLayoutTest, InstalledGameFindsItsTreeFromAnotherDirectory) {
    // A working directory holding parts of an asset tree must not draw the installed game away
    // from its own tree.
    const fs::path elsewhere = scratch() / "elsewhere";
    fs::create_directories(elsewhere / "Cards");
    fs::create_directories(elsewhere / "Interface");
    const GameStart start = startInstalledGame(elsewhere);
    EXPECT_TRUE(start.reachedStartupSound) << start.errors;
    EXPECT_FALSE(start.exitedByItself) << start.errors;
    EXPECT_EQ(start.errors.find("kelvory-poker:"), std::string::npos) << start.errors;
}

TEST_F(InstallLayoutTest, MissingCardFolderIsNamedInsideTheInstalledTree) {
    fs::rename(prefix() / kTree / "Cards", scratch() / "Cards-aside");
    const GameStart start = startInstalledGame(scratch());
    fs::rename(scratch() / "Cards-aside", prefix() / kTree / "Cards");
    EXPECT_TRUE(start.exitedByItself);
    EXPECT_FALSE(start.reachedStartupSound);
    const std::string missing = (prefix() / kTree / "Cards").string() + "/";
    EXPECT_NE(start.errors.find("kelvory-poker: "), std::string::npos) << start.errors;
    EXPECT_NE(start.errors.find(missing), std::string::npos) << start.errors;
}

TEST_F(InstallLayoutTest, MenuEntryRunsTheGameByNameWithItsIconAndMetainfo) {
    const fs::path entry = prefix() / "share/applications/kelvory-poker.desktop";
    const std::string command = desktopValue(entry, "Exec");
    EXPECT_EQ(command.find('/'), std::string::npos) << command;
    EXPECT_TRUE(fs::exists(prefix() / "games" / command)) << command;
    const std::string icon = desktopValue(entry, "Icon");
    for (const char* size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256"}) {
        const fs::path iconFile =
            prefix() / "share/icons/hicolor" / size / "apps" / (icon + ".png");
        EXPECT_TRUE(fs::exists(iconFile)) << iconFile;
    }
    const std::string metainfo =
        contents(prefix() / "share/metainfo/org.kelvory.KelvoryPoker2.metainfo.xml");
    EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">" + entry.filename().string() + "<"),
              std::string::npos);
}

struct Validator {
    const char* program;
    QStringList arguments;
    fs::path file;
    bool silentOnSuccess;  // says nothing at all, not even a hint, about a clean file
};

TEST_F(InstallLayoutTest, DesktopFilesPassTheirValidators) {
    const Validator validators[] = {
        {"desktop-file-validate", {}, "share/applications/kelvory-poker.desktop", true},
        {"appstreamcli",
         {"validate", "--no-net"},
         "share/metainfo/org.kelvory.KelvoryPoker2.metainfo.xml",
         false},
    };
    int ran = 0;
    for (const Validator& validator : validators) {
        const QString program = QStandardPaths::findExecutable(validator.program);
        if (program.isEmpty())
            continue;
        SCOPED_TRACE(validator.program);
        ++ran;
        const QString file = QString::fromStdString((prefix() / validator.file).string());
        const ProcessRun check = run(program, QStringList(validator.arguments) << file);
        EXPECT_EQ(check.status, 0) << check.out << check.err;
        if (validator.silentOnSuccess) {
            EXPECT_EQ(check.out + check.err, "");
        }
    }
    if (ran == 0)
        GTEST_SKIP() << "neither desktop-file-validate nor appstreamcli is installed";
}

TEST_F(InstallLayoutTest, ManualPagesFormatWithoutWarnings) {
    const QString man = QStandardPaths::findExecutable("man");
    if (man.isEmpty())
        GTEST_SKIP() << "man is not installed";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert("MANWIDTH", "80");
    for (const char* page :
         {"share/man/man6/kelvory-poker.6.gz", "share/man/man1/kelvory-analyze.1.gz"}) {
        SCOPED_TRACE(page);
        const ProcessRun format = run(man,
                                      {"--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z",
                                       QString::fromStdString((prefix() / page).string())},
                                      environment);
        EXPECT_EQ(format.status, 0);
        EXPECT_EQ(format.err, "");
        EXPECT_FALSE(format.out.empty());
    }
}

}  // namespace
