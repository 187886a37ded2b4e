#include "assets/wav_writer.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr uint16_t kPcmFormat = 1;
constexpr uint16_t kChannels = 1;
constexpr uint16_t kBitsPerSample = 16;
constexpr uint16_t kBytesPerFrame = kChannels * kBitsPerSample / 8;

// RIFF numbers are little-endian whatever the machine.
void put16(std::vector<char>& out, uint16_t value) {
    out.push_back(char(value & 0xff));
    out.push_back(char(value >> 8));
}

void put32(std::vector<char>& out, uint32_t value) {
    put16(out, uint16_t(value & 0xffff));
    put16(out, uint16_t(value >> 16));
}

void putTag(std::vector<char>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

void writeWav(std::span<const int16_t> samples, int sampleRate, const std::filesystem::path& path) {
    const auto dataBytes = uint32_t(samples.size() * kBytesPerFrame);
    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    putTag(bytes, "RIFF");
    put32(bytes, 36 + dataBytes);
    putTag(bytes, "WAVE");
    putTag(bytes, "fmt ");
    put32(bytes, 16);
    put16(bytes, kPcmFormat);
    put16(bytes, kChannels);
    put32(bytes, uint32_t(sampleRate));
    put32(bytes, uint32_t(sampleRate) * kBytesPerFrame);
    put16(bytes, kBytesPerFrame);
    put16(bytes, kBitsPerSample);
    putTag(bytes, "data");
    put32(bytes, dataBytes);
    for (const int16_t sample : samples)
        put16(bytes, uint16_t(sample));

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}
