// The sound server's sources; see pulse_sources.h.
#include "platform/bass/pulse_sources.h"

#include "platform/bass/pulse_connection.h"

#include <pulse/introspect.h>
#include <pulse/operation.h>

#include <mutex>
#include <utility>

namespace morvex::bass {

namespace {

// Filled by OnSource as the server answers, one description per source, until the closing call
// sets done; failed marks a closing call that reported an error.
struct SourceList {
    std::vector<std::string> names;
    bool done = false;
    bool failed = false;
};

// Names kept for the next listing; both accessors hold g_keptMutex, and taking them empties the
// slot, so each kept list serves one listing only.
std::mutex g_keptMutex;
std::optional<std::vector<std::string>> g_kept;

void OnSource(pa_context*, const pa_source_info* info, int last, void* user)
{
    auto* list = static_cast<SourceList*>(user);
    // The server closes the list with a call whose last is nonzero (negative on error) or whose
    // info is null; a source without a description is listed under an empty name.
    if (last != 0 || !info) {
        list->failed = last < 0;
        list->done = true;
        return;
    }
    list->names.emplace_back(info->description ? info->description : "");
}

} // namespace

std::optional<std::vector<std::string>> SoundServerSourceNames()
{
    PulseConnection connection;
    if (!connection.Connect())
        return std::nullopt;
    return SoundServerSourceNames(connection);
}

std::optional<std::vector<std::string>> SoundServerSourceNames(PulseConnection& connection)
{
    SourceList list;
    const std::unique_ptr<pa_operation, void (*)(pa_operation*)> operation(
        pa_context_get_source_info_list(connection.Context(), &OnSource, &list), pa_operation_unref);
    if (!operation)
        return std::nullopt;
    // Iterates until OnSource marks the end; a cancelled operation or a failed context ends the
    // wait with no answer.
    const bool answered = connection.IterateUntil([&]() -> std::optional<bool> {
        if (list.done)
            return true;
        if (pa_operation_get_state(operation.get()) == PA_OPERATION_CANCELLED
            || !PA_CONTEXT_IS_GOOD(pa_context_get_state(connection.Context())))
            return false;
        return std::nullopt;
    });
    if (!answered || list.failed)
        return std::nullopt;
    return list.names;
}

void KeepSourceNamesForNextListing(std::optional<std::vector<std::string>> names)
{
    std::lock_guard lock(g_keptMutex);
    g_kept = std::move(names);
}

std::optional<std::vector<std::string>> TakeKeptSourceNames()
{
    std::lock_guard lock(g_keptMutex);
    return std::exchange(g_kept, std::nullopt);
}

} // namespace morvex::bass
