// The program's settings file in memory. Several parts keep something in it (the settings store
// its options, the search dialogs their histories), and the start-up reads it more than once
// (the splash switch before the windows exist, the options at the main window's first show and
// again at each skin load). It is read once a run: everything after the first read shares one
// ini object, whose changes are written whole, so a part writing its section never undoes
// another part's.
//
// A settings file is small text. One over the bounds below is damaged (a crash or a full disk
// can leave a file of gigabytes of zeros): it is not read, the user is told and its bytes are
// kept beside it, and the program runs on the defaults until a save writes a whole file.
#pragma once

#include "core/ini_file.h"
#include "core/text_list_file.h"

#include <QString>
#include <memory>

namespace morvex {

// The program's settings file: the program's name with ".ini", beside the program.
QString SettingsFileName();

// A real settings file holds some 130 lines in about 5 KB: 101 options, two search histories of
// ten texts, three section headers. The longest text it can hold is one typed into a field, at
// most 32767 characters (96 KiB in UTF-8), or a folder name, at most 4096 bytes. Its ten text
// options and twenty history texts all at that length would still make less than 3 MiB:
// 16 MiB leaves a margin of five times that.
inline constexpr qint64 kMaxSettingsFileBytes = qint64(16) << 20;
// One line holds at most what a text of the player's other files may (list lines, the texts
// of playlists and the library).
inline constexpr qsizetype kMaxSettingsLineBytes = kMaxListLineBytes;
// Every line costs the reader a record of its own: without a bound on their number, 16 MiB of
// empty lines would take gigabytes. 65536 lines is 500 times what a real file holds.
inline constexpr qsizetype kMaxSettingsFileLines = qsizetype(1) << 16;

// The ini of a settings file. The program's own (SettingsFileName()) is read at the first call
// of a run and shared: later calls give the same object, holding what others wrote into it. Any
// other file is read at each call. Only a regular file is read (settings are text; a pipe or a
// device under the name would hold the start for good). A missing file gives an empty ini.
// Anything else that cannot be read - no regular file, no permission - gives an empty ini that
// never writes the file, and the user is told (for the program's own file once a run): the run
// goes on with the defaults and the thing under the name stays as it is. A damaged file -
// larger than kMaxSettingsFileBytes, with more than kMaxSettingsFileLines lines, a line longer
// than kMaxSettingsLineBytes or a NUL byte - is kept as "<file>.damaged" and the user is told
// (for the program's own file once a run, at its first read); an empty ini takes its place.
// The ini's UpdateFile() writes it through a temporary file and a rename, and never writes a
// text over these bounds (the next start would call it damaged): it fails instead.
std::shared_ptr<IniFile> OpenSettingsIni(const QString& FileName);

// Deletes the program's settings file; the rest of the run sees no file, as after a first start.
void DeleteSettingsFile();

// The next OpenSettingsIni() reads the program's settings file again: a run's settings begin.
void ForgetSettingsFile();

} // namespace morvex
