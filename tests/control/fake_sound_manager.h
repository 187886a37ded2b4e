#pragma once

// A sound manager that records what the game asks of it.

#include <memory>
#include <string>
#include <vector>

#include "control/sound_requests.h"

struct SoundLog {
    std::vector<std::string> requests;  // every pumpTheJam, in order
    std::vector<bool> playStatus;       // every setPlayStatus, in order
    int managersMade = 0;
    int managersAlive = 0;
};

class FakeSoundManager : public ISoundManager {
public:
    explicit FakeSoundManager(SoundLog& log) : m_log(log) {
        ++m_log.managersMade;
        ++m_log.managersAlive;
    }
    ~FakeSoundManager() override { --m_log.managersAlive; }

    void pumpTheJam(std::string_view eventName) override { m_log.requests.emplace_back(eventName); }
    void setPlayStatus(bool on) override { m_log.playStatus.push_back(on); }

private:
    SoundLog& m_log;
};
