// Ownership of the program's windows; see program_windows.h.
#include "core/program_windows.h"

#include <QCoreApplication>

#include <algorithm>

namespace morvex {

void ProgramWindowOwner::Destroy(QWidget* window)
{
    const auto it =
        std::find_if(m_windows.begin(), m_windows.end(), [window](const Entry& e) { return e.window.get() == window; });
    if (it == m_windows.end())
        return;
    Entry entry = std::move(*it);
    m_windows.erase(it);
    entry.clearGlobal();
    entry.window.reset();
}

void ProgramWindowOwner::DestroyAll()
{
    while (!m_windows.empty())
        Destroy(m_windows.back().window.get());
}

std::vector<QWidget*> ProgramWindowOwner::Windows() const
{
    std::vector<QWidget*> result;
    for (const auto& e : m_windows)
        result.push_back(e.window.get());
    return result;
}

ProgramWindowOwner::~ProgramWindowOwner()
{
    // The program's end destroyed its windows already, while the application object still
    // existed. Windows are still here when the process ends from inside the event loop: the
    // toolkit calls exit() when the display connection breaks (the display server ended), and
    // its own objects are partly gone by the time this runs, so destroying a window then
    // crashed the program. They are left to the process's end instead.
    if (QCoreApplication::instance()) {
        for (Entry& entry : m_windows)
            static_cast<void>(entry.window.release());
        m_windows.clear();
        return;
    }
    DestroyAll();
}

ProgramWindowOwner& ProgramWindows()
{
    static ProgramWindowOwner owner;
    return owner;
}

void PrepareProgramWindow(QWidget& window, const QString& objectName)
{
    window.setObjectName(objectName);
    // The skinned windows draw their own frame; a dialog keeps the window manager's, with its
    // caption, so it can be moved and closed like any other window.
    window.setWindowFlag(Qt::FramelessWindowHint, !window.inherits("QDialog"));
}

} // namespace morvex
