#pragma once

// Small wave files and temporary folders for the sound tests.

#include <cstdint>
#include <filesystem>
#include <vector>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

struct WaveFormat {
    int rate;
    int bitsPerSample;  // 8 (unsigned) or 16 (signed, little-endian)
    int channels;
};

// Bytes that never repeat a short pattern, so that finding them in played audio shows they came
// from one particular file.
std::vector<uint8_t> noiseBytes(size_t count, uint32_t seed);

// A PCM wave file holding the samples as they are; creates the missing folders.
void writeWave(const std::filesystem::path& file, WaveFormat format,
               const std::vector<uint8_t>& samples);

// A PCM wave file of noise lasting about the given seconds.
void writeNoiseWave(const std::filesystem::path& file, WaveFormat format, double seconds,
                    uint32_t seed);

std::vector<uint8_t> readBytes(const std::filesystem::path& file);

// Selects SDL's audio driver for this process; it counts only before SDL's audio starts.
void useAudioDriver(const char* name);
