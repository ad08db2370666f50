// Fixture files for the audio layer's tests, generated on the fly: WAV files from a sample
// function, MP3 and Ogg Vorbis encoded from PCM with FFmpeg's encoders, and minimal tracker
// modules (MOD, XM, IT) built byte by byte.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace morvex::test {

// sample(frame, channel) in -1..+1.
using SampleFunction = std::function<double(uint64_t frame, uint32_t channel)>;

SampleFunction Sine(double hz, uint32_t rate, double amplitude = 1.0);
SampleFunction Square(double hz, uint32_t rate, double amplitude = 1.0);
// Distinct values per frame (a ramp); handy to see which frames arrived where.
SampleFunction Ramp(uint64_t period);

// 16-bit PCM WAV (or 32-bit float with `asFloat`).
void WriteWav(const std::string& path, uint32_t rate, uint32_t channels, uint64_t frames, const SampleFunction& sample,
              bool asFloat = false);

// Encodes PCM with an FFmpeg encoder ("libmp3lame", "libvorbis"); false when the encoder is
// not available. `tags` (key, value) go to the stream's metadata, which FFmpeg's muxers write
// into their tags (a FLAC or Ogg stream's Vorbis comment).
bool WriteEncoded(const std::string& path, const std::string& encoder, uint32_t rate, uint32_t channels,
                  uint64_t frames, const SampleFunction& sample,
                  const std::vector<std::pair<std::string, std::string>>& tags = {});

// A 4-channel ProTracker module named `title` with one square-wave sample playing for
// `rows` rows of one pattern (speed 6, 125 BPM: 0.12 s a row).
std::vector<unsigned char> MakeMod(const std::string& title, int rows = 16);
// A FastTracker 2 module with `instrumentNames.size()` instruments, each with one sample
// named after the instrument plus " smp".
std::vector<unsigned char> MakeXm(const std::string& title, const std::vector<std::string>& instrumentNames);

// An Impulse Tracker module with one empty pattern and no instruments or samples; `message`
// becomes its song message (none when empty).
std::vector<unsigned char> MakeIt(const std::string& title, const std::string& message);

void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes);
std::vector<unsigned char> ReadFile(const std::string& path);

} // namespace morvex::test
