// Reading a file of the user's (settings, playlists, the library, presets, lists, skins) whole.
// Only a regular file is read. Something else under the name - a pipe, a device, a folder, a
// link to one of them - would block the reader for good (a pipe nobody writes) or never end (a
// device), so it is found out before a byte is read: the file is opened without waiting and
// asked what it is.
#pragma once

#include <QByteArray>
#include <QString>

#include <limits>

namespace morvex {

enum class FileReading {
    Read,           // bytes holds the whole file
    Missing,        // nothing is there (a link to nothing counts as nothing)
    NotRegularFile, // a pipe, device, socket or folder is there
    Unreadable,     // it could not be opened or read (no permission, an I/O error)
    TooLarge,       // it holds more than the bound given; nothing of it was read into memory
};

// Reads the regular file at `path` into `bytes` (emptied on any result but Read). A file over
// `maxBytes` is not read; that bound also ends the read of a file that grows meanwhile.
FileReading ReadRegularFile(const QString& path, QByteArray& bytes,
                            qint64 maxBytes = std::numeric_limits<qint64>::max());

// ReadRegularFile without a bound: true only for Read.
bool ReadWholeFile(const QString& path, QByteArray& bytes);

} // namespace morvex
