// The small text files that hold one list entry a line (the encoder list, the freedb server
// list): reading them into lines, writing them through a temporary file and a rename, and
// keeping a file whose lines do not all fit its list before a shorter one replaces it.
#pragma once

#include <QString>
#include <QStringList>

namespace morvex {

// The lines of a text file (LF or CR LF, carriage returns at a line's end all taken as part of
// its line end; a final line break ends the last line). False when the file cannot be read or
// is not text (a NUL byte).
bool ReadTextFileLines(const QString& Path, QStringList& Lines);
// Writes the lines, each ended by LF, through a temporary file and a rename.
bool WriteTextFileLines(const QString& Path, const QStringList& Lines);
// Keeps a copy of a list file whose lines do not all fit the list, as "<file>.damaged", before
// the shorter list is written over it at exit.
void KeepLongListFile(const QString& Path, int LineCount, int Limit);

} // namespace morvex
