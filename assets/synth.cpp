#include "assets/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kFadeInSeconds = 0.003;
constexpr double kFadeOutSeconds = 0.02;

double frequency(double pitch) {
    return 440.0 * std::pow(2.0, (pitch - 69.0) / 12.0);
}

struct Partial {
    double ratio;      // of the fundamental
    double amplitude;  // relative
    double decay;      // time constant in seconds
};

struct Voice {
    std::vector<Partial> partials;
    double attack;        // seconds to full level
    double release;       // seconds of fade before the tone's end
    double vibratoDepth;  // fraction of the frequency
    double glide;         // fraction the pitch sags by the tone's end
};

Voice voiceFor(Timbre timbre, double length) {
    switch (timbre) {
        case Timbre::Bell:
            return {{{1.0, 1.0, 0.9},
                     {2.0, 0.5, 0.5},
                     {3.01, 0.3, 0.3},
                     {4.17, 0.18, 0.2},
                     {5.43, 0.1, 0.12}},
                    0.002,
                    0.05,
                    0.0,
                    0.0};
        case Timbre::Pluck: {
            Voice voice{{}, 0.004, 0.04, 0.0, 0.0};
            for (int n = 1; n <= 6; ++n) {
                voice.partials.push_back({double(n), std::pow(n, -1.3), 0.45 / std::pow(n, 0.7)});
            }
            return voice;
        }
        case Timbre::Brass: {
            Voice voice{{}, 0.03, 0.07, 0.004, 0.0};
            for (int n = 1; n <= 8; ++n)
                voice.partials.push_back({double(n), 1.0 / n, 4.0});
            return voice;
        }
        case Timbre::Blip:
            return {{{1.0, 1.0, length / 2}, {2.0, 0.12, length / 4}}, 0.006, 0.03, 0.0, 0.2};
    }
    return {};
}

}  // namespace

Mixdown::Mixdown(int sampleRate) : m_sampleRate(sampleRate) {}

std::vector<double>& Mixdown::reach(double endSeconds) {
    const auto needed = size_t(std::ceil(endSeconds * m_sampleRate));
    if (m_mix.size() < needed)
        m_mix.resize(needed, 0.0);
    return m_mix;
}

void Mixdown::add(const Tone& tone) {
    std::vector<double>& mix = reach(tone.start + tone.length);
    const Voice voice = voiceFor(tone.timbre, tone.length);
    const double base = frequency(tone.pitch);
    const double nyquist = m_sampleRate / 2.0;
    const auto first = size_t(tone.start * m_sampleRate);
    const auto count = size_t(tone.length * m_sampleRate);
    for (const Partial& partial : voice.partials) {
        if (base * partial.ratio >= nyquist * 0.9)
            continue;
        const double decayPerSample = std::exp(-1.0 / (partial.decay * m_sampleRate));
        double decay = 1;
        double phase = 0;
        for (size_t i = 0; i < count; ++i) {
            const double t = double(i) / m_sampleRate;
            double step = kTwoPi * base * partial.ratio / m_sampleRate;
            if (voice.vibratoDepth > 0) {
                step *=
                    1 + voice.vibratoDepth * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.15);
            }
            if (voice.glide > 0)
                step *= 1 - voice.glide * t / tone.length;
            phase += step;
            const double envelope = std::min(1.0, t / voice.attack) *
                                    std::min(1.0, (tone.length - t) / voice.release) * decay;
            decay *= decayPerSample;
            mix[first + i] += tone.level * partial.amplitude * envelope * std::sin(phase);
        }
    }
}

void Mixdown::addRattle(double start, double length, double level, uint32_t seed) {
    std::vector<double>& mix = reach(start + length);
    std::minstd_rand random(seed);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    std::uniform_real_distribution<double> gap(0.018, 0.04);
    constexpr double kGrainSeconds = 0.014;
    for (double grain = start; grain + kGrainSeconds < start + length; grain += gap(random)) {
        const double loudness = level * (1 - 0.6 * (grain - start) / length);
        const auto first = size_t(grain * m_sampleRate);
        const auto count = size_t(kGrainSeconds * m_sampleRate);
        double previous = 0;
        for (size_t i = 0; i < count; ++i) {
            const double t = double(i) / m_sampleRate;
            const double white = noise(random);
            // The difference of neighbouring samples keeps the bright, metallic part of the noise.
            const double bright = white - previous;
            previous = white;
            const double envelope = std::min(1.0, t / 0.001) * std::exp(-t / 0.004);
            mix[first + i] += loudness * envelope * bright;
        }
    }
}

std::vector<int16_t> Mixdown::render(double peak) const {
    double loudest = 0;
    for (const double sample : m_mix)
        loudest = std::max(loudest, std::abs(sample));
    const double scale = loudest > 0 ? peak * 32767.0 / loudest : 0.0;
    const double fadeIn = kFadeInSeconds * m_sampleRate;
    const double fadeOut = kFadeOutSeconds * m_sampleRate;
    std::vector<int16_t> samples(m_mix.size());
    for (size_t i = 0; i < m_mix.size(); ++i) {
        const double fade =
            std::min({1.0, double(i) / fadeIn, double(m_mix.size() - 1 - i) / fadeOut});
        const double value = std::clamp(m_mix[i] * scale * fade, -32767.0, 32767.0);
        samples[i] = int16_t(std::lround(value));
    }
    return samples;
}
