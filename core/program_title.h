// The program's title: the name the desktop shows for the program (its task-bar text), carried
// by the main window's caption. The window title scrolling and the play routine change it while
// the program runs; no other window's caption ever carries it.
#pragma once

#include <QString>

class QWidget;

namespace morvex {

void SetProgramTitle(const QString& title);
QString ProgramTitle();

// The window whose caption shows the program's title (the main window); null for none. The
// window's current caption is replaced by the title at once when a title was set.
void SetProgramTitleWindow(QWidget* window);

} // namespace morvex
