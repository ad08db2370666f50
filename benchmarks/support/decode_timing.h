// The two ways of decoding a file that the decoding benchmarks set side by side: FFmpeg alone,
// and the audio layer's decoding channel. Both give interleaved float and return the frames
// (-1 when the file does not open).
#pragma once

#include <cstdint>
#include <string>

namespace morvex::bench {

// Demux, decode and convert to interleaved float with FFmpeg's own calls.
int64_t FfmpegDecode(const std::string& path);
// BASS_StreamCreateFile as a decoding channel in float, read to its end.
int64_t LayerDecode(const std::string& path);

} // namespace morvex::bench
