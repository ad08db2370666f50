// The program's title; see program_title.h.
#include "core/program_title.h"

#include <QGuiApplication>

namespace morvex {

namespace {
QString g_programTitle;
}

void SetProgramTitle(const QString& title)
{
    g_programTitle = title;
    if (QGuiApplication::instance())
        QGuiApplication::setApplicationDisplayName(title);
}

QString ProgramTitle()
{
    return g_programTitle;
}

} // namespace morvex
