// How much of a local file the layer's readers (FFmpeg's demuxers, TagLib) may take in before
// they have something to show for it. A damaged file (a gigabyte of zeros under an audio
// file's name) otherwise makes FFmpeg's parser join all of it into one packet, and TagLib walk
// all of it looking for the first MPEG frame or take in a tag of the size its header claims.
#pragma once

#include <cstdint>

namespace morvex::bass {

// What a file's tags may hold, pictures included (a cover of tens of megabytes is not rare):
// what a demuxer may read before its header is done, and all TagLib reads of one file. Neither
// counts what the layer leaves out of the file they are shown (picture_free_view.h): the ID3v2
// tags that lead it (for the demuxer) and the pictures of a FLAC or Ogg stream.
inline constexpr int64_t kMaxFileTagBytes = int64_t(64) << 20;

// What a demuxer may read without giving a packet, its probe of the first packets included
// (FFmpeg's own probe takes 5 MB): far more than any audio packet needs (a FLAC or ALAC frame
// is a few megabytes at most).
inline constexpr int64_t kMaxBytesWithoutPacket = int64_t(16) << 20;

} // namespace morvex::bass
