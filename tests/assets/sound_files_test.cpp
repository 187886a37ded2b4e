// The generated sounds play cleanly: no click at either end, no clipping, not silent, of a length
// that suits an event, and the numbered files of a folder differ from each other.

#include <SDL.h>
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>

#include "asset_tree_files.h"

namespace {

struct Samples {
    std::vector<int16_t> values;
    int rate = 0;
};

Samples loadSamples(const std::string& relative) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    Samples samples;
    if (SDL_LoadWAV(treeFile(relative).c_str(), &spec, &buffer, &length) == nullptr)
        return samples;
    samples.rate = spec.freq;
    samples.values.resize(length / sizeof(int16_t));
    std::memcpy(samples.values.data(), buffer, samples.values.size() * sizeof(int16_t));
    SDL_FreeWAV(buffer);
    return samples;
}

int loudest(const std::vector<int16_t>& values) {
    int peak = 0;
    for (const int16_t value : values)
        peak = std::max(peak, std::abs(int(value)));
    return peak;
}

TEST(SoundFiles, StartAndEndInSilenceWithoutClipping) {
    for (const std::string& sound : expectedSounds()) {
        SCOPED_TRACE(sound);
        const Samples samples = loadSamples(sound);
        ASSERT_GT(samples.values.size(), 100u);
        EXPECT_LE(std::abs(int(samples.values.front())), 300);
        EXPECT_LE(std::abs(int(samples.values.back())), 300);
        const int peak = loudest(samples.values);
        EXPECT_GT(peak, 5000) << "too quiet to hear";
        EXPECT_LT(peak, 32767) << "clipped";
    }
}

TEST(SoundFiles, LastFromATenthOfASecondToTwoAndAHalfSeconds) {
    for (const std::string& sound : expectedSounds()) {
        SCOPED_TRACE(sound);
        const Samples samples = loadSamples(sound);
        ASSERT_GT(samples.rate, 0);
        const double seconds = double(samples.values.size()) / samples.rate;
        EXPECT_GE(seconds, 0.1);
        EXPECT_LE(seconds, 2.5);
    }
}

TEST(SoundFiles, NumberedFilesOfAFolderAllDiffer) {
    for (const SoundFolder& set : kSoundFolders) {
        std::set<QByteArray> seen;
        for (int number = set.first; number <= set.last; ++number) {
            const std::string sound =
                "Sounds/" + set.folder + "/" + std::to_string(number) + ".wav";
            const Samples samples = loadSamples(sound);
            const QByteArray hash = QCryptographicHash::hash(
                QByteArrayView(reinterpret_cast<const char*>(samples.values.data()),
                               qsizetype(samples.values.size() * sizeof(int16_t))),
                QCryptographicHash::Sha1);
            EXPECT_TRUE(seen.insert(hash).second) << sound << " repeats an earlier file";
        }
    }
}

}  // namespace
