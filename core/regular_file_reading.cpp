// Reading a regular file whole; see regular_file_reading.h.
#include "core/regular_file_reading.h"

#include "core/byte_strings.h"
#include "core/unique_fd.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvex {

namespace {

FileReading OpeningFailure(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR: return FileReading::Missing;
    case ENXIO: // a socket, or a device without its driver
    case ENODEV: return FileReading::NotRegularFile;
    default: return FileReading::Unreadable;
    }
}

// Reads up to `size` bytes at `data`; -1 on an error, fewer than `size` only at the end.
qint64 ReadFully(int fd, char* data, qint64 size)
{
    qint64 got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, data + got, size_t(std::min<qint64>(size - got, qint64(1) << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

} // namespace

FileReading ReadRegularFile(const QString& path, QByteArray& bytes, qint64 maxBytes)
{
    bytes.clear();
    // O_NONBLOCK: opening a pipe for reading waits for a writer otherwise. For a regular file
    // the flag changes nothing.
    const UniqueFd fd(::open(LocalFileName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.IsValid())
        return OpeningFailure(errno);
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0)
        return FileReading::Unreadable;
    if (!S_ISREG(st.st_mode))
        return FileReading::NotRegularFile;
    if (st.st_size > maxBytes)
        return FileReading::TooLarge;
    // The size told first is read into place at once; what the file has grown by since is
    // read after it, up to the bound.
    bytes.resize(qsizetype(st.st_size));
    const qint64 first = ReadFully(fd.Get(), bytes.data(), st.st_size);
    if (first < 0) {
        bytes.clear();
        return FileReading::Unreadable;
    }
    if (first < st.st_size) { // it has shrunk: that is its end
        bytes.truncate(qsizetype(first));
        return FileReading::Read;
    }
    char more[65536];
    for (qint64 got; (got = ReadFully(fd.Get(), more, qint64(sizeof more))) != 0;) {
        if (got < 0 || qint64(bytes.size()) + got > maxBytes) {
            bytes.clear();
            return got < 0 ? FileReading::Unreadable : FileReading::TooLarge;
        }
        bytes.append(more, qsizetype(got));
    }
    return FileReading::Read;
}

bool ReadWholeFile(const QString& path, QByteArray& bytes)
{
    return ReadRegularFile(path, bytes) == FileReading::Read;
}

} // namespace morvex
