// Kelvory Poker 2: starts the game window with the player's stored settings and the sound
// manager, and runs it until the window closes.

#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include "control/player_messages.h"
#include "control/settings/ini_settings_store.h"
#include "control/settings/pay_table_folder.h"
#include "control/settings/settings_writer.h"
#include "control/stored_values.h"
#include "core/asset_root.h"
#include "sound/sound_manager.h"
#include "ui/deferred_sound_manager.h"
#include "ui/game_program.h"
#include "ui/game_style.h"
#include "ui/message_box.h"
#include "ui/picture_file.h"
#include "ui/post_to.h"
#include "ui/termination_signals.h"

namespace {

// Qt needs one of these to choose a display; without any it would abort with a long message.
bool displayChosen() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

// Platforms that draw no window a person could see.
bool headless() {
    const QString platform = QGuiApplication::platformName();
    return platform == "offscreen" || platform == "minimal";
}

void reportOnStandardError(const QString& text) {
    QString line = text;
    line.replace("\r\n", " ");
    line.replace('\n', ' ');
    std::cerr << "kelvory-poker: " << line.toStdString() << '\n';
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!displayChosen()) {
        std::cerr << "kelvory-poker: no display to show the game on (DISPLAY and WAYLAND_DISPLAY "
                     "are not set)\n";
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    // A termination signal ends the game as its close box does: every event loop is left and the
    // window is closed below.
    const TerminationSignals terminationSignals([] { QCoreApplication::exit(EXIT_SUCCESS); });
    useGameStyle();
    if (headless())
        setMessageSink(reportOnStandardError);
    setAssetRoot(locateAssetRoot(QCoreApplication::applicationDirPath().toStdString()));

    cIniSettingsStore files;
    // The reports of the saves run from the event loop; the last ones are delivered below.
    QObject saveReports;
    cSettingsWriter store(files, postTo(&saveReports));
    std::optional<GameProgram> game;
    try {
        game.emplace(
            store,
            [&store] {
                return std::make_unique<DeferredSoundManager>(
                    std::make_unique<frmSoundManager>(store));
            },
            payTablesFolderBeside(files.fileOf(stored::kApplication)));
    } catch (const PictureLoadError& error) {
        showMessageBox(nullptr, QString::fromUtf8(messages::kMissingPicture) +
                                    QString::fromStdString(assetPath(error.file()).string()));
        return EXIT_FAILURE;
    }
    if (!game->start())
        return EXIT_FAILURE;
    const int status = QApplication::exec();
    if (game->window().isVisible())  // left open by a termination signal
        game->window().close();
    // Whatever the way out, every value handed to the store is on the disk before the program
    // ends, and the player hears of a save that failed on the way.
    store.flush();
    QCoreApplication::sendPostedEvents(&saveReports, QEvent::MetaCall);
    return status;
}
