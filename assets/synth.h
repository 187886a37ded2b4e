#pragma once

// A small additive synthesiser for the game's event sounds.

#include <cstdint>
#include <vector>

enum class Timbre {
    Bell,   // bright struck metal: quick attack, long ring, slightly stretched partials
    Pluck,  // a plucked string: quick attack, the upper harmonics die first
    Brass,  // a held horn note with a soft attack and a little vibrato
    Blip,   // a soft, short sine that sags in pitch
};

struct Tone {
    double start;   // seconds
    double length;  // seconds, the release included: the tone is silent at its end
    double pitch;   // MIDI note number: 69 is A at 440 Hz, one step per semitone
    double level;   // loudness relative to the other tones of the mix
    Timbre timbre;
};

// A mono mix of tones and noise, turned into 16-bit samples.
class Mixdown {
public:
    explicit Mixdown(int sampleRate);

    void add(const Tone& tone);

    // Rattling noise in short grains, like coins falling into a cash drawer. The seed picks the
    // grains, so the same call always makes the same noise.
    void addRattle(double start, double length, double level, uint32_t seed);

    // The mix scaled so that its loudest sample reaches peak (a fraction of full scale), faded in
    // over the first milliseconds and out over the last, so that it starts and ends in silence.
    std::vector<int16_t> render(double peak) const;

private:
    // The mix, long enough to hold samples up to endSeconds.
    std::vector<double>& reach(double endSeconds);

    int m_sampleRate;
    std::vector<double> m_mix;
};
