#pragma once

// What each event of the game sounds like.

#include <cstdint>
#include <vector>

enum class SoundEvent {
    Startup,       // a short jingle
    About,         // a two-note chime
    Super,         // a bright rising fanfare for the biggest wins
    BigWin,        // a cheerful running figure
    SmallWin,      // a short rising figure
    Nothing,       // a soft low blip
    ResetCredits,  // a cash-register rattle and ring
    Quitting,      // a falling farewell
};

// The event's sound in its version-th form (from 0) as 16-bit mono samples at the sample rate.
// Versions play the event's figures in other keys, shapes and voicings; an event has at least as
// many different versions as the game has files for it.
std::vector<int16_t> composeSound(SoundEvent event, int version, int sampleRate);
