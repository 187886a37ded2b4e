#include "assets/wav_writer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

TEST(WavWriter, SdlReadsBackTheSameSamples) {
    const std::vector<int16_t> samples{0, 1, -1, 32767, -32768, 1234, -4321, 0};
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path file = folder.filePath("tone.wav").toStdString();
    writeWav(samples, 22050, file);

    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV(file.c_str(), &spec, &buffer, &length), nullptr) << SDL_GetError();
    EXPECT_EQ(spec.freq, 22050);
    EXPECT_EQ(spec.channels, 1);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    ASSERT_EQ(length, samples.size() * sizeof(int16_t));
    std::vector<int16_t> read(samples.size());
    std::memcpy(read.data(), buffer, length);
    SDL_FreeWAV(buffer);
    EXPECT_EQ(read, samples);
}

TEST(WavWriter, UnwritablePathThrows) {
    const std::vector<int16_t> samples{0, 0};
    EXPECT_THROW(writeWav(samples, 22050, "/nonexistent-folder/tone.wav"), std::runtime_error);
}

}  // namespace
