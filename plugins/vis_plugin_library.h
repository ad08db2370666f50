// One opened visualisation plug-in library: its handle (closed with the object) and the
// descriptor its QueryModule returned. Only files inside the "visplugins" folder beside the
// program are opened; every call into the library goes through a guard, so a C++ exception
// thrown by a plug-in never crosses back into the player.
#pragma once

#include "plugins/include/vxvis_plugin.h"

#include <QString>
#include <memory>

namespace morvex {

class VisPluginLibrary {
public:
    // The library at FileName with its descriptor, or null when the path is refused, the file
    // is no sound shared object of this machine, the library does not open or has no
    // QueryModule, or QueryModule faults.
    static std::unique_ptr<VisPluginLibrary> Open(const QString& FileName);

    struct Opened; // only Open makes one
    VisPluginLibrary(const Opened&, void* handle, const TVisInfo* info) : m_handle(handle), m_info(info) {}
    ~VisPluginLibrary();
    VisPluginLibrary(const VisPluginLibrary&) = delete;
    VisPluginLibrary& operator=(const VisPluginLibrary&) = delete;

    // What QueryModule returned; may be null.
    const TVisInfo* Info() const { return m_info; }

private:
    void* m_handle;
    const TVisInfo* m_info;
};

// Runs Call (a call into a plug-in) and gives its result, or Fallback when it throws.
template <class Result, class Fn>
Result GuardedVisCall(Result Fallback, Fn&& Call) noexcept
{
    try {
        return Call();
    } catch (...) {
        return Fallback;
    }
}

} // namespace morvex
