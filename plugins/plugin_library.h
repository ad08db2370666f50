// What the DSP, general and input plug-in hosts share: the host's record of a loaded plug-in
// and the table of them, opening a plug-in library (only from inside its own folder, only a
// file that nobody but its owner can change), and the guard around every call into a plug-in
// so that no exception of a plug-in ever crosses back into the player.
#pragma once

#include "core/byte_strings.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

namespace morvex {

// The dynamic loader's handle; closing the library is the handle's release.
struct PluginLibraryCloser {
    void operator()(void* handle) const;
};
using PluginLibrary = std::unique_ptr<void, PluginLibraryCloser>;

// The path FileName resolves to (links followed) when that is a regular file inside Folder
// (also resolved) that neither its group nor others may write; empty otherwise. Every kind of
// plug-in is loaded from this path only.
QString CheckedPluginPath(const QString& FileName, const QString& Folder);

// Opens the library in lazy binding mode when FileName resolves (links followed) to a regular
// file inside Folder (also resolved) that neither its group nor others may write; null
// otherwise, when the file is no sound shared object of this machine (a damaged one would end
// the player inside the loader) or when the loader fails.
PluginLibrary OpenPluginLibrary(const QString& FileName, const QString& Folder);

// The handle plug-ins receive as their host window: the window's native id, 0 while it has none.
uintptr_t PluginHostWindow(QWidget* window);

// Runs a call into a plug-in: an exception leaving it gives `fallback` (or is swallowed).
template <typename R, typename F>
R GuardedPluginCall(R fallback, F&& call) noexcept
{
    try {
        return call();
    } catch (...) {
        return fallback;
    }
}
template <typename F>
void GuardedPluginCall(F&& call) noexcept
{
    try {
        call();
    } catch (...) {
    }
}

// A text for a plug-in: a file name as the bytes it stands for (byte_strings.h), so a name that
// is not UTF-8 reaches the plug-in, and through it the file system, as it came. An empty text
// stays a pointer to "".
inline QByteArray PluginText(const QString& text)
{
    return LocalFileName(text);
}

// The host's record of one loaded plug-in.
template <typename Structure>
struct PluginHostRecord {
    QString FileName;        // the path given to the loader
    PluginLibrary LibHandle; // null when no library is open
    Structure* Plugin = nullptr;
    bool Loaded = false; // every call wrapper tests it
};

// The loaded plug-ins of one kind: entries 0 to Count-1 are valid; the array may be longer.
template <typename Record>
struct PluginTable {
    int32_t Count = 0;
    std::vector<std::unique_ptr<Record>> Entries;

    // Entry Index when it is below Count, else null.
    Record* Entry(int32_t Index) const
    {
        return Index >= 0 && Index < Count && size_t(Index) < Entries.size() ? Entries[size_t(Index)].get() : nullptr;
    }
};

// The address of an exported symbol, or null.
void* PluginLibrarySymbol(const PluginLibrary& library, const char* name);

// The loading steps every host shares: opens FileName from inside Folder, looks up the entry
// point, calls it, and on a structure stores it with the file name and hands the plug-in the
// host window and its library handle. False on any failure; the library is then closed again
// and the record holds neither library nor structure.
template <typename Structure>
bool OpenPluginIntoRecord(PluginHostRecord<Structure>& Record, const QString& FileName, const QString& Folder,
                          const char* EntryPoint, uintptr_t HostWindow)
{
    PluginLibrary library = OpenPluginLibrary(FileName, Folder);
    if (!library)
        return false;
    using Entry = Structure* (*)();
    const auto entry = reinterpret_cast<Entry>(PluginLibrarySymbol(library, EntryPoint));
    if (!entry)
        return false;
    Structure* plugin = GuardedPluginCall<Structure*>(nullptr, [&] { return entry(); });
    if (!plugin)
        return false;
    Record.Plugin = plugin;
    Record.FileName = FileName;
    plugin->HostWindow = HostWindow;
    plugin->LibInstance = library.get();
    Record.LibHandle = std::move(library);
    return true;
}

} // namespace morvex
