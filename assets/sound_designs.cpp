#include "assets/sound_designs.h"

#include <array>
#include <span>

#include "assets/synth.h"

namespace {

// One note of a figure, in beats and semitones above the key note.
struct Note {
    double beat;
    int step;
    double beats;
    double level;
};

using Figure = std::span<const Note>;

// The parts of a version: its figure, the key note it is played in and the timbres it is voiced
// with.
struct Arrangement {
    Figure figure;
    double key;
    double secondsPerBeat;
    Timbre lead;
    Timbre accent;  // doubles the last note of the figure an octave up
};

void play(Mixdown& mix, const Arrangement& part, double start = 0) {
    for (const Note& note : part.figure) {
        mix.add({start + note.beat * part.secondsPerBeat, note.beats * part.secondsPerBeat,
                 part.key + note.step, note.level, part.lead});
    }
    const Note& last = part.figure.back();
    mix.add({start + last.beat * part.secondsPerBeat, last.beats * part.secondsPerBeat,
             part.key + last.step + 12, last.level * 0.4, part.accent});
}

// --- Start-up: a jingle that climbs to a held chord.
constexpr Note kStartupA[] = {{0, 0, 1.5, 1}, {1, 4, 1.5, 1}, {2, 7, 1.5, 1},
                              {3, 12, 5, 1},  {3, 4, 5, 0.5}, {3, 7, 5, 0.5}};
constexpr Note kStartupB[] = {{0, 7, 1.5, 1}, {1, 0, 1.5, 1}, {2, 4, 1.5, 1},
                              {3, 7, 5, 1},   {3, 0, 5, 0.5}, {3, 4, 5, 0.5}};
constexpr Note kStartupC[] = {{0, 0, 1, 1},  {0.5, 2, 1, 0.9}, {1, 4, 1, 1},  {2, 7, 1.5, 1},
                              {3, 12, 5, 1}, {3, 7, 5, 0.5},   {3, 4, 5, 0.4}};
constexpr Note kStartupD[] = {{0, 4, 1.5, 1}, {1, 7, 1.5, 1},  {2, 12, 1.5, 1},
                              {3, 16, 5, 1},  {3, 12, 5, 0.5}, {3, 7, 5, 0.4}};
constexpr Note kStartupE[] = {{0, 0, 1, 1},   {1, 7, 1, 1},  {1.5, 4, 1, 0.8},
                              {2, 7, 1.5, 1}, {3, 12, 5, 1}, {3, 4, 5, 0.5}};
constexpr std::array<Figure, 5> kStartupFigures{kStartupA, kStartupB, kStartupC, kStartupD,
                                                kStartupE};

// --- About: ding-dong.
constexpr Note kChime[] = {{0, 4, 5, 1}, {1.4, 0, 6, 1}};

// --- Super: horn call, a climb, and a held chord with a sparkle on top.
constexpr Note kFanfareA[] = {{0, -5, 0.4, 0.8}, {0.33, -5, 0.4, 0.8}, {0.66, -5, 0.4, 0.8},
                              {1, 0, 1, 1},      {2, 4, 1, 1},         {3, 7, 3.2, 1},
                              {3, 0, 3.2, 0.6},  {3, 4, 3.2, 0.6},     {3.5, 12, 2.7, 0.7}};
constexpr Note kFanfareB[] = {{0, 0, 0.4, 0.8}, {0.33, 4, 0.4, 0.8}, {0.66, 7, 0.4, 0.8},
                              {1, 12, 1, 1},    {2, 7, 0.6, 0.9},    {2.5, 12, 0.6, 0.9},
                              {3, 16, 3.2, 1},  {3, 7, 3.2, 0.6},    {3, 12, 3.2, 0.6}};
constexpr std::array<Figure, 2> kFanfareFigures{kFanfareA, kFanfareB};
constexpr Note kSparkle[] = {
    {0, 24, 3, 0.5}, {0.5, 28, 3, 0.45}, {1, 31, 3, 0.4}, {1.5, 36, 3, 0.35}};

// --- Big win: a running arpeggio to a ringing top.
constexpr Note kBigWinA[] = {{0, 0, 1.5, 1},  {1, 4, 1.5, 1},  {2, 7, 1.5, 1}, {3, 12, 1.5, 1},
                             {4, 16, 1.5, 1}, {5, 19, 1.5, 1}, {6, 24, 6, 1},  {6, 12, 6, 0.5}};
constexpr Note kBigWinB[] = {{0, 7, 1, 1},  {1, 12, 1, 1},   {2, 7, 1, 1},  {3, 12, 1, 1},
                             {4, 16, 1, 1}, {5, 19, 1.5, 1}, {6, 24, 6, 1}, {6, 16, 6, 0.5}};
constexpr Note kBigWinC[] = {{0, 0, 1, 1},     {0.5, 4, 1, 0.9}, {1, 7, 1, 1},    {2, 4, 1, 0.9},
                             {2.5, 7, 1, 0.9}, {3, 12, 1.5, 1},  {4, 16, 1.5, 1}, {5, 12, 1, 0.9},
                             {6, 19, 6, 1},    {6, 12, 6, 0.5}};
constexpr Note kBigWinD[] = {{0, 12, 1, 1}, {1, 12, 1, 1}, {2, 7, 1, 1},  {3, 12, 1, 1},
                             {4, 16, 1, 1}, {5, 19, 1, 1}, {6, 24, 6, 1}, {6, 19, 6, 0.5}};
constexpr Note kBigWinE[] = {{0, 0, 1.5, 1},  {1, 5, 1.5, 1},  {2, 9, 1.5, 1}, {3, 12, 1.5, 1},
                             {4, 11, 1.5, 1}, {5, 14, 1.5, 1}, {6, 24, 6, 1},  {6, 16, 6, 0.5}};
constexpr std::array<Figure, 5> kBigWinFigures{kBigWinA, kBigWinB, kBigWinC, kBigWinD, kBigWinE};

// --- Small win: two or three quick rising notes.
constexpr Note kSmallWinA[] = {{0, 0, 1.5, 1}, {1, 7, 3, 1}};
constexpr Note kSmallWinB[] = {{0, 4, 1.5, 1}, {1, 7, 1.5, 1}, {2, 12, 3, 1}};
constexpr Note kSmallWinC[] = {{0, 7, 1.5, 1}, {1, 12, 3, 1}};
constexpr Note kSmallWinD[] = {{0, 0, 1, 1}, {0.5, 4, 1, 1}, {1, 7, 1, 1}, {1.5, 12, 3, 1}};
constexpr Note kSmallWinE[] = {{0, 12, 1.5, 1}, {1, 7, 1.5, 0.8}, {2, 16, 3, 1}};
constexpr std::array<Figure, 5> kSmallWinFigures{kSmallWinA, kSmallWinB, kSmallWinC, kSmallWinD,
                                                 kSmallWinE};

// --- Nothing: one soft, low blip or two.
constexpr Note kNothingA[] = {{0, 0, 1, 1}};
constexpr Note kNothingB[] = {{0, 0, 0.6, 1}, {0.7, -2, 0.8, 0.8}};
constexpr Note kNothingC[] = {{0, 0, 0.6, 1}, {0.7, -5, 0.9, 0.8}};
constexpr Note kNothingD[] = {{0, 0, 1.4, 1}};
constexpr Note kNothingE[] = {{0, 3, 0.6, 0.8}, {0.7, 0, 0.9, 1}};
constexpr std::array<Figure, 5> kNothingFigures{kNothingA, kNothingB, kNothingC, kNothingD,
                                                kNothingE};

// --- Reset credits: the bell of the till rings over the rattle of the drawer.
constexpr Note kTillA[] = {{0, 0, 6, 1}, {0.8, 5, 8, 1}};
constexpr Note kTillB[] = {{0, 0, 6, 1}, {0.8, 7, 8, 1}};
constexpr Note kTillC[] = {{0, 0, 4, 1}, {0.6, 0, 4, 1}, {1.2, 5, 8, 1}};
constexpr Note kTillD[] = {{0, 7, 6, 1}, {0.8, 0, 8, 1}};
constexpr std::array<Figure, 4> kTillFigures{kTillA, kTillB, kTillC, kTillD};

// --- Quitting: a falling figure that settles on a low note.
constexpr Note kFarewellA[] = {
    {0, 12, 1.5, 1}, {1, 7, 1.5, 1}, {2, 4, 1.5, 1}, {3, 0, 5, 1}, {3, -12, 5, 0.5}};
constexpr Note kFarewellB[] = {
    {0, 7, 1.5, 1}, {1, 4, 1.5, 1}, {2, 2, 1.5, 1}, {3, 0, 5, 1}, {3, -5, 5, 0.5}};
constexpr Note kFarewellC[] = {{0, 12, 1, 1},  {0.5, 11, 1, 0.9}, {1, 7, 1.5, 1},
                               {2, 4, 1.5, 1}, {3, 0, 5, 1},      {3, -12, 5, 0.5}};
constexpr Note kFarewellD[] = {
    {0, 16, 1.5, 1}, {1, 12, 1.5, 1}, {2, 7, 1.5, 1}, {3, 0, 5, 1}, {3, 4, 5, 0.4}};
constexpr Note kFarewellE[] = {
    {0, 12, 1.5, 1}, {1, 9, 1.5, 1}, {2, 5, 1.5, 1}, {3, 0, 5, 1}, {3, -12, 5, 0.5}};
constexpr std::array<Figure, 5> kFarewellFigures{kFarewellA, kFarewellB, kFarewellC, kFarewellD,
                                                 kFarewellE};

// Key notes relative to an event's key note; a version takes figure (version mod figures) in key
// (version div figures), so every version up to figures x keys differs.
constexpr std::array<int, 1> kOneKey{0};
constexpr std::array<int, 7> kJingleKeys{0, 2, 4, 5, 7, -3, -1};
constexpr std::array<int, 10> kSmallWinKeys{0, 2, 4, 5, 7, 9, -3, -5, 3, -2};
constexpr std::array<int, 14> kNothingKeys{0, 2, 3, 5, 7, 8, 10, 1, 4, 6, 9, 11, -1, -2};
constexpr std::array<int, 8> kTillKeys{0, 2, 4, 5, 7, -1, 3, -2};
constexpr std::array<int, 5> kFanfareKeys{0, 2, 4, 5, 7};

// How an event's versions are drawn from its figures and keys, and how they are voiced.
struct Style {
    std::span<const Figure> figures;
    std::span<const int> keys;
    double keyNote;  // MIDI number of the key note the keys count from
    double secondsPerBeat;
    Timbre lead;
    Timbre accent;
    double peak;
};

constexpr std::array<Figure, 1> kChimeFigures{kChime};

constexpr Style kStartupStyle{kStartupFigures, kJingleKeys,  72, 0.12,
                              Timbre::Pluck,   Timbre::Bell, 0.7};
constexpr Style kAboutStyle{kChimeFigures, kOneKey, 84, 0.12, Timbre::Bell, Timbre::Bell, 0.6};
constexpr Style kSuperStyle{kFanfareFigures, kFanfareKeys,  60, 0.3,
                            Timbre::Brass,   Timbre::Brass, 0.8};
constexpr Style kBigWinStyle{kBigWinFigures, kJingleKeys,  72, 0.085,
                             Timbre::Pluck,  Timbre::Bell, 0.7};
constexpr Style kSmallWinStyle{kSmallWinFigures, kSmallWinKeys, 72, 0.08,
                               Timbre::Bell,     Timbre::Bell,  0.7};
constexpr Style kNothingStyle{kNothingFigures, kNothingKeys, 48,  0.16,
                              Timbre::Blip,    Timbre::Blip, 0.35};
constexpr Style kResetCreditsStyle{kTillFigures, kTillKeys,    96, 0.1,
                                   Timbre::Bell, Timbre::Bell, 0.7};
constexpr Style kQuittingStyle{kFarewellFigures, kJingleKeys,  72, 0.17,
                               Timbre::Pluck,    Timbre::Bell, 0.6};

const Style& styleOf(SoundEvent event) {
    switch (event) {
        case SoundEvent::Startup:
            return kStartupStyle;
        case SoundEvent::About:
            return kAboutStyle;
        case SoundEvent::Super:
            return kSuperStyle;
        case SoundEvent::BigWin:
            return kBigWinStyle;
        case SoundEvent::SmallWin:
            return kSmallWinStyle;
        case SoundEvent::Nothing:
            return kNothingStyle;
        case SoundEvent::ResetCredits:
            return kResetCreditsStyle;
        case SoundEvent::Quitting:
            return kQuittingStyle;
    }
    return kAboutStyle;
}

Arrangement arrange(const Style& style, int version) {
    const auto index = size_t(version);
    const size_t figureCount = style.figures.size();
    return {style.figures[index % figureCount],
            style.keyNote + style.keys[(index / figureCount) % style.keys.size()],
            style.secondsPerBeat, style.lead, style.accent};
}

// The till's drawer rattles first; its bell rings a moment later.
constexpr double kBellAfterRattle = 0.05;

}  // namespace

std::vector<int16_t> composeSound(SoundEvent event, int version, int sampleRate) {
    const Style& style = styleOf(event);
    Arrangement part = arrange(style, version);
    // Every other key of the start-up jingle swaps its voices, so neighbouring versions differ in
    // colour too.
    const bool swapVoices =
        event == SoundEvent::Startup && version / int(style.figures.size()) % 2 == 1;
    if (swapVoices)
        std::swap(part.lead, part.accent);

    Mixdown mix(sampleRate);
    double start = 0;
    if (event == SoundEvent::ResetCredits) {
        mix.addRattle(0, 0.3 + 0.02 * (version % 5), 0.5, uint32_t(version) + 1);
        start = kBellAfterRattle;
    }
    play(mix, part, start);
    if (event == SoundEvent::Super) {
        play(mix, {kSparkle, part.key, 0.09, Timbre::Bell, Timbre::Bell}, 3 * part.secondsPerBeat);
    }
    return mix.render(style.peak);
}
