#include "sound_fixtures.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

void putLittleEndian(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvory-sound-XXXXXX");
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no temporary folder");
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::vector<uint8_t> noiseBytes(size_t count, uint32_t seed) {
    std::vector<uint8_t> bytes(count);
    uint32_t state = seed * 2654435761u + 1;
    for (uint8_t& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<uint8_t>(state >> 24);
    }
    return bytes;
}

void writeWave(const std::filesystem::path& file, WaveFormat format,
               const std::vector<uint8_t>& samples) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const auto frameBytes = static_cast<uint32_t>(format.bitsPerSample / 8 * format.channels);
    const auto dataBytes = static_cast<uint32_t>(samples.size());
    out << "RIFF";
    putLittleEndian(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, static_cast<uint32_t>(format.channels), 2);
    putLittleEndian(out, static_cast<uint32_t>(format.rate), 4);
    putLittleEndian(out, static_cast<uint32_t>(format.rate) * frameBytes, 4);
    putLittleEndian(out, frameBytes, 2);
    putLittleEndian(out, static_cast<uint32_t>(format.bitsPerSample), 2);
    out << "data";
    putLittleEndian(out, dataBytes, 4);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<long>(samples.size()));
}

void writeNoiseWave(const std::filesystem::path& file, WaveFormat format, double seconds,
                    uint32_t seed) {
    const auto frames = static_cast<size_t>(seconds * format.rate);
    const auto frameBytes = static_cast<size_t>(format.bitsPerSample / 8 * format.channels);
    writeWave(file, format, noiseBytes(frames * frameBytes, seed));
}

std::vector<uint8_t> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void useAudioDriver(const char* name) {
    setenv("SDL_AUDIODRIVER", name, 1);
}
