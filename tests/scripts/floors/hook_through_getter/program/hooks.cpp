// The program fills the engine's hook through the function, as it may.
#include "engine/recording_hook.h"

void InstallHooks()
{
    RecordingDialogHook() = [] {};
}
