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
    double peak;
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

// Key notes as MIDI numbers; a version takes figure (version mod figures) in key
// (version div figures), so every version up to figures x keys differs.
constexpr double kMiddleC = 60;
constexpr std::array<int, 7> kJingleKeys{0, 2, 4, 5, 7, -3, -1};
constexpr std::array<int, 10> kSmallWinKeys{0, 2, 4, 5, 7, 9, -3, -5, 3, -2};
constexpr std::array<int, 14> kNothingKeys{-24, -22, -21, -19, -17, -16, -14,
                                           -23, -20, -18, -15, -13, -25, -26};
constexpr std::array<int, 8> kTillKeys{0, 2, 4, 5, 7, -1, 3, -2};
constexpr std::array<int, 5> kFanfareKeys{0, 2, 4, 5, 7};

template <size_t Figures, size_t Keys>
Arrangement arrange(const std::array<Figure, Figures>& figures, const std::array<int, Keys>& keys,
                    int version, double octave) {
    const Figure figure = figures[size_t(version) % Figures];
    const int key = keys[(size_t(version) / Figures) % Keys];
    return {figure, kMiddleC + octave + key, 0.1, Timbre::Pluck, Timbre::Bell, 0.7};
}

std::vector<int16_t> render(const Arrangement& part, int sampleRate) {
    Mixdown mix(sampleRate);
    play(mix, part);
    return mix.render(part.peak);
}

}  // namespace

std::vector<int16_t> composeSound(SoundEvent event, int version, int sampleRate) {
    switch (event) {
        case SoundEvent::Startup: {
            Arrangement part = arrange(kStartupFigures, kJingleKeys, version, 12);
            part.secondsPerBeat = 0.12;
            // Odd keys swap the voices, so neighbouring versions differ in colour too.
            if (version / int(kStartupFigures.size()) % 2 == 1)
                std::swap(part.lead, part.accent);
            return render(part, sampleRate);
        }
        case SoundEvent::About: {
            const Arrangement part{kChime, kMiddleC + 24, 0.12, Timbre::Bell, Timbre::Bell, 0.6};
            return render(part, sampleRate);
        }
        case SoundEvent::Super: {
            const Figure figure = kFanfareFigures[size_t(version) % kFanfareFigures.size()];
            const double key = kMiddleC + kFanfareKeys[size_t(version) % kFanfareKeys.size()];
            Mixdown mix(sampleRate);
            play(mix, {figure, key, 0.26, Timbre::Brass, Timbre::Brass, 0.8});
            play(mix, {kSparkle, key, 0.09, Timbre::Bell, Timbre::Bell, 0.8}, 3 * 0.26);
            return mix.render(0.8);
        }
        case SoundEvent::BigWin: {
            Arrangement part = arrange(kBigWinFigures, kJingleKeys, version, 12);
            part.secondsPerBeat = 0.085;
            return render(part, sampleRate);
        }
        case SoundEvent::SmallWin: {
            Arrangement part = arrange(kSmallWinFigures, kSmallWinKeys, version, 12);
            part.secondsPerBeat = 0.08;
            part.lead = Timbre::Bell;
            return render(part, sampleRate);
        }
        case SoundEvent::Nothing: {
            Arrangement part = arrange(kNothingFigures, kNothingKeys, version, 12);
            part.secondsPerBeat = 0.16;
            part.lead = Timbre::Blip;
            part.accent = Timbre::Blip;
            part.peak = 0.35;
            return render(part, sampleRate);
        }
        case SoundEvent::ResetCredits: {
            Arrangement part = arrange(kTillFigures, kTillKeys, version, 36);
            part.secondsPerBeat = 0.1;
            part.lead = Timbre::Bell;
            Mixdown mix(sampleRate);
            mix.addRattle(0, 0.3 + 0.02 * (version % 5), 0.5, uint32_t(version) + 1);
            play(mix, part, 0.05);
            return mix.render(part.peak);
        }
        case SoundEvent::Quitting: {
            Arrangement part = arrange(kFarewellFigures, kJingleKeys, version, 12);
            part.secondsPerBeat = 0.17;
            part.peak = 0.6;
            return render(part, sampleRate);
        }
    }
    return {};
}
