// What the plug-in hosts ask of the folders above them. The preferences dialog fills its own
// while it exists; an unset hook is skipped.
#pragma once

#include <functional>

namespace morvex {

struct PluginsHookSet {
    // Shows the preferences dialog at its DSP page with that page's tree node selected, when the
    // dialog is not visible.
    std::function<void()> ShowDSPPluginPreferencesPage;
};
inline PluginsHookSet PluginsHooks;

} // namespace morvex
