// Files named on the command line, of this start or handed over by a second one, on their way
// to the playlist. Its own file so that the program body and the hooks both reach it without
// including each other.
#pragma once

#include <QStringList>

namespace morvex {

// Each argument goes to the playlist in order; a fault ends the loop silently, and so does the
// program being asked to end (ProgramQuitAsked). Unread CD tracks are named once, after the
// last argument. While the engine has not loaded the input plug-ins yet, they are loaded for
// the time this takes.
void ForwardCommandLineFiles(const QStringList& arguments);

} // namespace morvex
