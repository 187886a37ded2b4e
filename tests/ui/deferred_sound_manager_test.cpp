// Sound calls made while the program starts wait for the event loop; later ones pass at once.

#include <QtTest>
#include <memory>

#include "fake_sound_manager.h"
#include "ui/deferred_sound_manager.h"

class DeferredSoundManagerTest : public QObject {
    Q_OBJECT

private slots:
    void callsBeforeTheEventLoopRunsArePassedOnInOrderWhenItRuns() {
        SoundLog log;
        DeferredSoundManager sounds(std::make_unique<FakeSoundManager>(log));
        sounds.setPlayStatus(true);
        sounds.pumpTheJam("startup");
        sounds.setPlayStatus(false);
        QVERIFY(log.requests.empty());
        QVERIFY(log.playStatus.empty());

        QCoreApplication::processEvents();
        QCOMPARE(log.requests, std::vector<std::string>{"startup"});
        QCOMPARE(log.playStatus, (std::vector<bool>{true, false}));

        sounds.pumpTheJam("quitting");
        sounds.setPlayStatus(true);
        QCOMPARE(log.requests, (std::vector<std::string>{"startup", "quitting"}));
        QCOMPARE(log.playStatus, (std::vector<bool>{true, false, true}));
    }

    void heldCallsDieWithTheManager() {
        SoundLog log;
        {
            DeferredSoundManager sounds(std::make_unique<FakeSoundManager>(log));
            sounds.pumpTheJam("startup");
        }
        QCOMPARE(log.managersAlive, 0);
        QCoreApplication::processEvents();
        QVERIFY(log.requests.empty());
    }
};

QTEST_GUILESS_MAIN(DeferredSoundManagerTest)
#include "deferred_sound_manager_test.moc"
