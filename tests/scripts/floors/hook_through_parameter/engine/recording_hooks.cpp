// Fills the engine's own hook set, handed in by reference and by pointer.
#include "engine/engine_hooks.h"

void FillRecordingHooks(EngineHookSet& hooks)
{
    hooks.ShowRecordingDialog = [] {};
}

void ClearRecordingHooks(EngineHookSet* hooks)
{
    hooks->ShowRecordingDialog = nullptr;
}
