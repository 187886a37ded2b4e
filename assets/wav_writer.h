#pragma once

// WAVE files.

#include <cstdint>
#include <filesystem>
#include <span>

// Writes the samples as a RIFF WAVE file of 16-bit PCM, one channel. Throws std::runtime_error
// when the file cannot be written.
void writeWav(std::span<const int16_t> samples, int sampleRate, const std::filesystem::path& path);
