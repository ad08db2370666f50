// Saving a file so that a crash or a full disk never leaves a half-written file where the old
// one was: the bytes go to a temporary file in the same folder, and only once they are all on
// the disk is the temporary file renamed over the target. Every file the player saves goes
// through here.
#pragma once

#include <QByteArray>
#include <QString>

namespace morvex {

// Writes exactly `bytes` to `path` (to the file it names when it is a symbolic link; an
// existing file's permissions are kept). Returns false, leaving any old file untouched, when
// any step fails: a write that comes short or fails (a full disk, a file-size limit), the sync
// to the disk, or the temporary file's size on disk differing from `bytes`.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace morvex
