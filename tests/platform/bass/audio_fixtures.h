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

// The MP3 FFmpeg's encoder writes (MPEG-1 layer III at 44.1 kHz), without its first frame, the
// "Info" frame that counts the frames: the demuxer then reckons the length from the size of the
// stream and the bit rate, so that a tag taken in as stream would make it longer. FFmpeg's own
// ID3v2 tag stays in front unless `keepId3v2` is false (TagLib shows it before any other tag,
// title or none). Empty when `mp3` is not of that shape.
std::vector<unsigned char> WithoutInfoFrame(std::vector<unsigned char> mp3, bool keepId3v2 = true);

// Tags that taggers append to MP3 files, appended to the file at `path`: an APEv2 tag with its
// header and footer, holding `title` and, when `pictureBytes` is above 0, a front cover of that
// many zero bytes, which is a hole in the file (it costs no disk); an ID3v1 tag; a Lyrics3 v2 block.
void AppendApeTag(const std::string& path, const std::string& title, int64_t pictureBytes = 0);
void AppendId3v1Tag(const std::string& path, const std::string& title);
void AppendLyrics3v2(const std::string& path, const std::string& lyrics);

void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes);
std::vector<unsigned char> ReadFile(const std::string& path);

} // namespace morvex::test
