// Saving a file so that a crash or a full disk never leaves a half-written file where the old
// one was: the bytes go to a temporary file in the same folder, are flushed, and the temporary
// file is renamed over the target. Every file the player saves goes through here.
#pragma once

#include <QByteArray>
#include <QString>

namespace morvex {

// Writes exactly `bytes` to `path`. Returns false (and leaves any old file untouched) on failure.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const QString& path, QByteArray& bytes);

} // namespace morvex
