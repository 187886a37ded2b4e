#pragma once

// What the game asks of its sound manager.

#include <string_view>

class ISoundManager {
public:
    virtual ~ISoundManager() = default;

    // Requests the sound of an event (see sound_events). Returns without waiting for the sound,
    // except for "quitting", which returns when its sound has ended. Unknown names do nothing.
    virtual void pumpTheJam(std::string_view eventName) = 0;

    // Switches playing on or off; while off, requests are ignored.
    virtual void setPlayStatus(bool on) = 0;
};

namespace sound_events {
inline constexpr std::string_view kStartup = "startup";
inline constexpr std::string_view kAbout = "about";
inline constexpr std::string_view kSuper = "super";
inline constexpr std::string_view kBigWin = "big win";
inline constexpr std::string_view kSmallWin = "small win";
inline constexpr std::string_view kNothing = "nothing";
inline constexpr std::string_view kResetCreds = "reset creds";
inline constexpr std::string_view kQuitting = "quitting";
}  // namespace sound_events
