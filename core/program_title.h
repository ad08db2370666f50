// The program's title: the name the desktop shows for the program (its task-bar text). The
// window title scrolling and the play routine change it while the program runs.
#pragma once

#include <QString>

namespace morvex {

void SetProgramTitle(const QString& title);
QString ProgramTitle();

} // namespace morvex
