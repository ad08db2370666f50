// Reading a file through the pieces of a view; see file_view.h.
#include "platform/bass/file_view.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace morvex::bass {

// A single pread may return fewer bytes than asked even before the end, so callers loop or compare
// the count.
int64_t ReadAt(int fd, uint8_t* buffer, int64_t size, int64_t offset)
{
    ssize_t n;
    do
        n = ::pread(fd, buffer, size_t(size), off_t(offset));
    while (n < 0 && errno == EINTR);
    return n < 0 ? -int64_t(errno) : int64_t(n);
}

bool ReadExactly(int fd, uint8_t* buffer, int64_t size, int64_t offset)
{
    // False both on error and on a short read.
    return ReadAt(fd, buffer, size, offset) == size;
}

void FileView::AddFile(int64_t offset, int64_t bytes)
{
    if (bytes <= 0)
        return;
    // A piece that goes on where the one before ends in the file joins it.
    if (!m_pieces.empty() && m_pieces.back().offset >= 0 && m_pieces.back().offset + m_pieces.back().bytes == offset) {
        m_pieces.back().bytes += bytes;
        return;
    }
    // Placing each piece at End() keeps the pieces sorted by `at`, which the binary search in Read
    // needs.
    m_pieces.push_back(Piece{End(), bytes, offset, 0});
}

void FileView::AddOwn(const std::vector<uint8_t>& bytes)
{
    if (bytes.empty())
        return;
    m_pieces.push_back(Piece{End(), int64_t(bytes.size()), -1, m_own.size()});
    m_own.insert(m_own.end(), bytes.begin(), bytes.end());
}

void FileView::AddRestOfFile(int64_t offset)
{
    m_restFrom = offset;
}

void FileView::EndRestAt(int64_t offset)
{
    m_restEnd = offset;
}

int64_t FileView::Size(int64_t fileSize) const
{
    // Example: with pieces ending at 1000, the rest starting at file offset 5000 and a file of
    // 9000 bytes, the size is 1000 + 4000 = 5000. A rest starting past the end adds 0.
    const int64_t restEnd = m_restEnd >= 0 ? std::min(fileSize, m_restEnd) : fileSize;
    return End() + (m_restFrom >= 0 ? std::max<int64_t>(restEnd - m_restFrom, 0) : 0);
}

int64_t FileView::Read(int fd, int64_t position, uint8_t* buffer, int64_t size) const
{
    const int64_t end = End();
    // Finds the first piece starting after `position`; stepping back gives the piece that holds
    // it.
    auto piece = std::upper_bound(m_pieces.begin(), m_pieces.end(), position,
                                  [](int64_t at, const Piece& p) { return at < p.at; });
    if (piece != m_pieces.begin())
        --piece;
    int64_t done = 0;
    while (done < size) {
        const int64_t at = position + done;
        int64_t n;
        if (at >= end) {
            // Past the pieces, only the rest is left, and the check keeps the file offset from
            // overflowing.
            if (m_restFrom < 0 || at - end > INT64_MAX - m_restFrom)
                break;
            const int64_t from = m_restFrom + (at - end);
            // Without an end, the read runs until the file itself ends.
            const int64_t left = m_restEnd >= 0 ? m_restEnd - from : size - done;
            if (left <= 0)
                break;
            n = ReadAt(fd, buffer + done, std::min(size - done, left), from);
        } else {
            const int64_t skip = at - piece->at;
            const int64_t take = std::min(size - done, piece->bytes - skip);
            if (piece->offset < 0) {
                std::memcpy(buffer + done, m_own.data() + piece->ownAt + size_t(skip), size_t(take));
                n = take;
            } else {
                n = ReadAt(fd, buffer + done, take, piece->offset + skip);
            }
            // Moves to the next piece only when this read finished the current one; a short file
            // read stays inside it.
            if (n == piece->bytes - skip)
                ++piece;
        }
        if (n < 0)
            return done > 0 ? done : n;
        if (n == 0)
            break; // the file ends before the view does: it was cut short since
        done += n;
    }
    return done;
}

} // namespace morvex::bass
