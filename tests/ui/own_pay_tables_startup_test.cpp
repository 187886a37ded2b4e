// Start-up with the player's own pay tables beside the settings: the files that cannot be read
// are named once, and each game plays by the table chosen for it in the last run.

#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <memory>
#include <optional>

#include "control/settings/ini_settings_store.h"
#include "control/settings/pay_table_folder.h"
#include "control/settings/settings_writer.h"
#include "control/stored_values.h"
#include "core/games.h"
#include "ui/game_program.h"
#include "ui/post_to.h"
#include "ui_test_support.h"

namespace {

class SilentSounds : public ISoundManager {
public:
    void pumpTheJam(std::string_view) override {}
    void setPlayStatus(bool) override {}
};

}  // namespace

class OwnPayTablesStartupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useBuildAssets(); }

    void playsByTheTablesChosenAndNamesTheFilesLeftOut() {
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        cIniSettingsStore files(folder.path().toStdString());
        const std::filesystem::path tablesFolder =
            payTablesFolderBeside(files.fileOf(stored::kApplication));
        const GameInfo& jacks = *findGame(kGameJacksOrBetter);
        const PayTable table(jacks, {"8/5 casino", {250, 50, 25, 8, 5, 4, 3, 2, 1}, 800});
        QCOMPARE(savePayTable(newPayTableFile(tablesFolder, table), table), std::nullopt);
        std::ofstream(tablesFolder / "broken.ini") << "[Pay table]\nGame=333\n";
        cSettingsWriter store(files, postTo(this));
        store.write(stored::kApplication, stored::kPayTableSection, "333", table.name(), {});
        store.write(stored::kApplication, stored::kPayTableSection, "338", "Gone", {});

        const MessageRecorder messages;
        GameProgram game(
            store, [] { return std::make_unique<SilentSounds>(); }, tablesFolder);
        QVERIFY(game.start());
        QCOMPARE(messages.messages().size(), 2);
        QVERIFY(messages.messages()[0].contains("broken.ini: "));
        QVERIFY(messages.messages()[1].contains("Deuces Wild: Gone"));
        QCOMPARE(game.payTables().tables.size(), size_t{1});
        QVERIFY(game.payTableChoice().payTableOf(kGameJacksOrBetter) == table);
        QVERIFY(game.payTableChoice().payTableOf(kGameDeucesWild) ==
                PayTable::standard(*findGame(kGameDeucesWild)));
        game.window().close();
    }
};

QTEST_MAIN(OwnPayTablesStartupTest)
#include "own_pay_tables_startup_test.moc"
