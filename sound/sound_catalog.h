#pragma once

// The numbered sound files of the game's events: each event plays the files first.wav to last.wav
// of its folder under "Sounds/". The asset generator writes these files and the sound manager
// plays them, so both read this table.

#include <string_view>

// The files first..last of one folder.
struct SoundFileRange {
    std::string_view folder;
    int first;
    int last;

    constexpr int count() const { return last - first + 1; }
};

namespace sound_catalog {
inline constexpr SoundFileRange kStartup{"startup", 1, 35};
inline constexpr SoundFileRange kAbout{"misc", 2, 2};  // a single chime
inline constexpr SoundFileRange kSuper{"misc", 3, 7};  // the fanfares share the chime's folder
inline constexpr SoundFileRange kBigWin{"big win", 1, 35};
inline constexpr SoundFileRange kSmallWin{"small win", 1, 50};
inline constexpr SoundFileRange kNothing{"nothing", 1, 70};
inline constexpr SoundFileRange kResetCredits{"reset creds", 1, 31};
inline constexpr SoundFileRange kQuitting{"quitting", 1, 35};
}  // namespace sound_catalog
