// The recording dialog's hook, returned by a function and by a panel's member function.
#pragma once

#include "engine/engine_hooks.h"

std::function<void()>& RecordingDialogHook();

struct RecordingPanel {
    std::function<void()>& DialogHook() { return EngineHooks.ShowRecordingDialog; }
};
