// The engine's hook set.
#pragma once

#include <functional>

struct EngineHookSet {
    std::function<void()> ShowRecordingDialog;
};
inline EngineHookSet EngineHooks;
