// Opening plug-in libraries; see plugin_library.h.
//
// A plug-in runs with all the player's rights, so where it comes from is checked before the
// loader sees it: the name (from a setting or a folder listing) is resolved with every link
// followed and must still lie inside the plug-in's own folder, and the file must be a regular
// file that only its owner can change. The resolved path is what the loader opens.
#include "plugins/plugin_library.h"

#include "platform/system_library.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <dlfcn.h>
#include <sys/stat.h>

namespace morvex {

QString CheckedPluginPath(const QString& FileName, const QString& Folder)
{
    if (FileName.isEmpty() || Folder.isEmpty())
        return {};
    const QString folder = QDir(Folder).canonicalPath();
    const QString file = QFileInfo(FileName).canonicalFilePath();
    if (folder.isEmpty() || file.isEmpty() || !file.startsWith(folder + u'/'))
        return {};
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode)
        || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return {};
    return file;
}

void PluginLibraryCloser::operator()(void* handle) const
{
    if (handle)
        dlclose(handle);
}

PluginLibrary OpenPluginLibrary(const QString& FileName, const QString& Folder)
{
    const QString path = CheckedPluginPath(FileName, Folder);
    if (path.isEmpty())
        return {};
    // Constructors of a library run inside dlopen: an exception from one must not escape.
    return PluginLibrary(GuardedPluginCall<void*>(
        nullptr, [&] { return OpenLibraryFile(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL); }));
}

void* PluginLibrarySymbol(const PluginLibrary& library, const char* name)
{
    return library ? dlsym(library.get(), name) : nullptr;
}

uintptr_t PluginHostWindow(QWidget* window)
{
    // Only a window that has its native window already: asking for one would create it early.
    return window ? static_cast<uintptr_t>(window->internalWinId()) : 0;
}

} // namespace morvex
