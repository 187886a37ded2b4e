#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "control/sound_requests.h"

// Passes the game's calls on to a sound manager, holding those made before the event loop first
// runs (the start-up sound and its play switch) until then, which is just after the window is
// first shown: loading the audio library and preparing the first sound then do not compete with
// the window for the processor. From then on every call passes straight through, so "quitting"
// still returns when its sound has ended. User-interface thread only.
class DeferredSoundManager : public QObject, public ISoundManager {
public:
    explicit DeferredSoundManager(std::unique_ptr<ISoundManager> sounds);

    void pumpTheJam(std::string_view eventName) override;
    void setPlayStatus(bool on) override;

private:
    void passOnHeldCalls();

    std::unique_ptr<ISoundManager> m_sounds;
    std::vector<std::function<void(ISoundManager&)>> m_held;
    bool m_holding = true;
};
