// The program fills the engine's hook through its operator=, as it may.
#include "engine/engine_hooks.h"

void InstallHooks()
{
    EngineHooks.ShowRecordingDialog.operator=([] {});
}
