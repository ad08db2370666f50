// The program's title; see program_title.h.
#include "core/program_title.h"

#include <QPointer>
#include <QWidget>

namespace morvex {

namespace {
QString g_programTitle;
// The toolkit's application display name would be appended to every window's caption, so the
// title stays off it: a dialog opened while one song played would keep that song's name.
QPointer<QWidget> g_titleWindow;

void ShowTitle()
{
    if (g_titleWindow && !g_programTitle.isEmpty())
        g_titleWindow->setWindowTitle(g_programTitle);
}
} // namespace

void SetProgramTitle(const QString& title)
{
    g_programTitle = title;
    ShowTitle();
}

QString ProgramTitle()
{
    return g_programTitle;
}

void SetProgramTitleWindow(QWidget* window)
{
    g_titleWindow = window;
    ShowTitle();
}

} // namespace morvex
