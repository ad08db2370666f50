// The engine empties its own hook through what returns it.
#include "engine/recording_hook.h"

std::function<void()>& RecordingDialogHook()
{
    return EngineHooks.ShowRecordingDialog;
}

void StopRecording(RecordingPanel& Panel)
{
    RecordingDialogHook() = nullptr;
    Panel.DialogHook() = nullptr;
}
