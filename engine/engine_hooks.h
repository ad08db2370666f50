// What the engine asks of the folders above it: the recording settings window, the preferences
// page that shows the encoder list, and the input plug-ins (engine_input_plugins.h). The
// program fills them (program/hooks.cpp), the encoder page while it lives; an unset hook is
// skipped.
#pragma once

#include <functional>

namespace morvex {

struct EngineHookSet {
    // Shows the recording settings window.
    std::function<void()> ShowRecordingDialog;
    // Runs after the encoder list was replaced (the preferences page shows it again).
    std::function<void()> EncoderListReplaced;
};
inline EngineHookSet EngineHooks;

} // namespace morvex
