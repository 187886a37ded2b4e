#include "core/constants.h"

#include <chrono>
#include <random>

CardTable makeCardTable() {
    CardTable table;
    for (int16_t code = 0; code < kCardCount; ++code) {
        table[code].setSuit(suitOf(code));
        table[code].setValue(rankOf(code));
    }
    return table;
}

namespace {

uint64_t splitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

__extension__ using Uint128 = unsigned __int128;

uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// xoshiro256**: a small, fast generator with a 256-bit state and good statistical quality.
class CardGenerator {
public:
    CardGenerator() {
        std::random_device entropy;
        uint64_t seed = (uint64_t{entropy()} << 32) ^ entropy();
        reseed(seed);
        m_mixTime = true;
    }

    void reseed(uint64_t seed) {
        for (auto& word : m_state)
            word = splitMix64(seed);
        m_mixTime = false;
    }

    // Folds the current time into the state. Mixing by xor keeps whatever entropy the state
    // already has, so two draws within one clock reading still differ.
    void mixInTime() {
        if (!m_mixTime)
            return;
        uint64_t now = static_cast<uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count());
        m_state[0] ^= splitMix64(now);
    }

    uint64_t next() {
        const uint64_t result = rotl(m_state[1] * 5, 7) * 9;
        const uint64_t t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = rotl(m_state[3], 45);
        return result;
    }

    // Uniform in 0..bound-1 without modulo bias (Lemire's multiply-and-reject method).
    uint64_t below(uint64_t bound) {
        Uint128 product = static_cast<Uint128>(next()) * bound;
        auto low = static_cast<uint64_t>(product);
        if (low < bound) {
            const uint64_t threshold = (0 - bound) % bound;
            while (low < threshold) {
                product = static_cast<Uint128>(next()) * bound;
                low = static_cast<uint64_t>(product);
            }
        }
        return static_cast<uint64_t>(product >> 64);
    }

private:
    std::array<uint64_t, 4> m_state{};
    bool m_mixTime = true;
};

CardGenerator& generator() {
    static CardGenerator instance;
    return instance;
}

}  // namespace

int16_t randomCard(int16_t maxCode) {
    if (maxCode <= 0)
        return 0;
    CardGenerator& g = generator();
    g.mixInTime();
    return static_cast<int16_t>(g.below(static_cast<uint64_t>(maxCode) + 1));
}

void seedRandomCard(uint64_t seed) {
    generator().reseed(seed);
}
