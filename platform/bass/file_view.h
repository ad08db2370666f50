// A local file as the layer's readers (FFmpeg's demuxers, TagLib) are shown it: pieces of the
// file and bytes of the layer's own, one after the other. The layer leaves out what a reader
// must not take in (the tags that lead or follow a file's stream, the pictures that FLAC and Ogg
// files carry: picture_free_view.h), and the reader's offsets and sizes count in the view. The
// last piece is the rest of the file, however long the file is when the reader asks, or up to
// where the tags that follow the stream begin.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace morvex::bass {

// pread of up to `size` bytes at `offset`, again when a signal cuts it short: the count read,
// or -errno.
int64_t ReadAt(int fd, uint8_t* buffer, int64_t size, int64_t offset);
// Whether the file holds the `size` bytes at `offset`, read into `buffer`.
bool ReadExactly(int fd, uint8_t* buffer, int64_t size, int64_t offset);

class FileView {
public:
    // Appends `bytes` bytes of the file from `offset` on.
    void AddFile(int64_t offset, int64_t bytes);
    // Appends bytes of the layer's own.
    void AddOwn(const std::vector<uint8_t>& bytes);
    // Ends the view with the file from `offset` to its end.
    void AddRestOfFile(int64_t offset);
    // Ends the rest of the file at `offset`, however long the file is.
    void EndRestAt(int64_t offset);

    // Reads up to `size` bytes at `position` of the view from the open file `fd`: the count
    // read, short only at the end of the view; -errno when the file cannot be read.
    int64_t Read(int fd, int64_t position, uint8_t* buffer, int64_t size) const;
    // The view's size when the file is `fileSize` bytes long.
    int64_t Size(int64_t fileSize) const;

private:
    struct Piece {
        int64_t at; // in the view
        int64_t bytes;
        int64_t offset; // in the file; -1 for bytes of m_own
        size_t ownAt;
    };
    int64_t End() const { return m_pieces.empty() ? 0 : m_pieces.back().at + m_pieces.back().bytes; }

    std::vector<Piece> m_pieces;
    std::vector<uint8_t> m_own;
    int64_t m_restFrom = -1; // the file's offset of the rest's first byte; -1 before AddRestOfFile
    int64_t m_restEnd = -1;  // the file's offset where the rest ends; -1: at the end of the file
};

} // namespace morvex::bass
