// Where the program lives. The player keeps its settings, playlists, skins and working folders
// beside its own executable, so the folder comes from the executable's location, never from
// the current directory. Tests point it at a temporary folder instead.
#pragma once

#include <QString>

namespace morvex {

// The program's folder with a trailing separator.
QString ProgramFolder();
// The executable's file name without folder and extension ("morvex4").
QString ProgramName();
// A file beside the program named after it: ProgramFile(".ini") -> "<folder>/morvex4.ini".
QString ProgramFile(const QString& extension);

// Overrides the location (tests); an empty folder restores the executable's own.
void SetProgramLocation(const QString& folder, const QString& name);

} // namespace morvex
