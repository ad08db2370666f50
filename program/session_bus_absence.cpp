// The session bus's absence, told up front; see session_bus_absence.h.
#include "program/session_bus_absence.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace morvex {

namespace {

// True only for a non-null pointer to a non-empty string, so null and "" both count as absent.
bool Given(const char* text)
{
    return text && *text;
}

// An empty folder answers false here; the PATH loop passes "." for an empty entry instead. X_OK
// asks for execute permission, not mere existence.
bool LauncherIn(const std::string& folder)
{
    if (folder.empty())
        return false;
    const std::string launcher = folder + "/dbus-launch";
    return ::access(launcher.c_str(), X_OK) == 0;
}

} // namespace

// Stops at the first sign that a bus exists or can be started, in this order: address, runtime
// "bus" entry, launcherFolder, then each PATH folder.
bool SessionBusUnreachable(const char* address, const char* runtimeFolder, const char* path, const char* launcherFolder)
{
    if (Given(address))
        return false;
    struct stat bus {};
    // stat only finds that something named "bus" exists; its kind is not checked.
    if (Given(runtimeFolder) && ::stat((std::string(runtimeFolder) + "/bus").c_str(), &bus) == 0)
        return false;
    if (Given(launcherFolder) && LauncherIn(launcherFolder))
        return false;
    if (Given(path)) {
        const std::string folders = path;
        size_t start = 0;
        // For PATH "/bin::/opt" the folders tried are "/bin", "." and "/opt"; a trailing colon
        // gives a last empty entry, tried as ".".
        for (;;) {
            const size_t end = folders.find(':', start);
            // An empty entry is the working folder, as for the shell.
            const std::string folder = folders.substr(start, end == std::string::npos ? end : end - start);
            if (LauncherIn(folder.empty() ? std::string(".") : folder))
                return false;
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    return true;
}

void NoteUnreachableSessionBus()
{
    // Reached only when the address is null or empty, so the overwrite replaces nothing set.
    if (SessionBusUnreachable(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"),
                              std::getenv("PATH"), "/usr/bin"))
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

} // namespace morvex
