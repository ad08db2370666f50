// A local file opened for FFmpeg: the layer reads the file itself and hands the bytes to the
// demuxer through its own I/O, so that what the demuxer takes in is bounded
// (file_read_bounds.h). The demuxer is shown the file through a view (picture_free_view.h):
// from the stream's first byte on, past the ID3v2 tags that lead it, up to the tags that follow
// it, and without the pictures of a FLAC or Ogg stream; its offsets and size count in the view,
// so the length it reckons from the size and every seek count the stream alone. Only single-file audio
// formats are allowed, and the demuxer may open nothing else (no playlists such as hls or
// concat, no references to other files).
#pragma once

extern "C" {
#include <libavformat/avformat.h>
}

#include "platform/bass/file_view.h"

#include <cstdint>
#include <memory>
#include <string>

namespace morvex::bass {

class FileInput {
public:
    // Opens `path` (UTF-8) and reads its header and stream information. On failure null and
    // `error`: BASS_ERROR_FILEOPEN when the file cannot be read (or is no regular file),
    // BASS_ERROR_FILEFORM when no demuxer we allow makes sense of it, BASS_ERROR_MEM.
    static std::unique_ptr<FileInput> Open(const std::string& path, int& error);
    ~FileInput();
    FileInput(const FileInput&) = delete;
    FileInput& operator=(const FileInput&) = delete;

    AVFormatContext* Format() const { return m_format; }
    // The next packet (av_read_frame). What the demuxer reads for it counts from the packet
    // before: past kMaxBytesWithoutPacket the file ends there.
    int ReadPacket(AVPacket* packet);
    // Before a seek of the player's: the reading starts afresh where it lands.
    void StartAfresh() { m_taken = 0; }

private:
    FileInput() = default;
    static int Read(void* opaque, uint8_t* buffer, int size);
    static int64_t Seek(void* opaque, int64_t offset, int whence);

    int m_fd = -1;
    FileView m_view;
    int64_t m_position = 0; // the demuxer's, in m_view
    AVIOContext* m_io = nullptr;
    AVFormatContext* m_format = nullptr;
    int64_t m_limit = 0; // bytes the demuxer may read now, counted in m_taken
    int64_t m_taken = 0;
};

} // namespace morvex::bass
