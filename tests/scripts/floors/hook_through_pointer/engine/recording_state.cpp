// The engine empties its own hook through each of them; setting the pointers fills nothing.
#include "engine/recording_state.h"

void ClearRecordingDialog()
{
    CurrentEngineHooks = &EngineHooks;
    RecordingDialog = &EngineHooks.ShowRecordingDialog;
    CurrentEngineHooks->ShowRecordingDialog = nullptr;
    EngineHooksHere.ShowRecordingDialog = nullptr;
    *RecordingDialog = nullptr;
}
