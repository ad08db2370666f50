// Where the recording finds the engine's hooks, outside a hooks header: a pointer to the set, a
// reference to it and a pointer to the hook.
#pragma once

#include "engine/engine_hooks.h"

inline EngineHookSet* CurrentEngineHooks = &EngineHooks;
inline EngineHookSet& EngineHooksHere = EngineHooks;
inline std::function<void()>* RecordingDialog = &EngineHooks.ShowRecordingDialog;
