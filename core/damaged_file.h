// A damaged file of the user's (a playlist or library cut short or garbled) is read as far as it
// is whole; the program later saves what it read over it. Before that, the damaged file is kept
// beside it, and the user is told where.
#pragma once

#include <QString>

namespace morvex {

// Keeps the file's bytes as "<name>.damaged", or "<name>.damaged.N" with the first free N when
// that is taken: a hard link, or a copy where links cannot be made. Returns the copy's name;
// empty when no whole copy could be made, and always for what is no regular file (a pipe or
// a device has no bytes to keep).
QString KeepDamagedFile(const QString& FileName);
// Keeps the copy and shows `failure` with one more line naming the copy (or saying none could
// be made).
void ReportDamagedFile(const QString& failure, const QString& FileName);

} // namespace morvex
