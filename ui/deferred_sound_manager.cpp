#include "ui/deferred_sound_manager.h"

#include <QTimer>
#include <string>
#include <utility>

DeferredSoundManager::DeferredSoundManager(std::unique_ptr<ISoundManager> sounds)
    : m_sounds(std::move(sounds)) {
    // Runs at the event loop's first turn; never once this object is gone.
    QTimer::singleShot(0, this, &DeferredSoundManager::passOnHeldCalls);
}

void DeferredSoundManager::pumpTheJam(std::string_view eventName) {
    if (!m_holding) {
        m_sounds->pumpTheJam(eventName);
        return;
    }
    m_held.emplace_back(
        [name = std::string(eventName)](ISoundManager& sounds) { sounds.pumpTheJam(name); });
}

void DeferredSoundManager::setPlayStatus(bool on) {
    if (!m_holding) {
        m_sounds->setPlayStatus(on);
        return;
    }
    m_held.emplace_back([on](ISoundManager& sounds) { sounds.setPlayStatus(on); });
}

void DeferredSoundManager::passOnHeldCalls() {
    m_holding = false;
    for (const auto& call : std::exchange(m_held, {}))
        call(*m_sounds);
}
