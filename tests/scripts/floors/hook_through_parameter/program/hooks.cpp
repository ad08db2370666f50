// The program hands the engine its own hook set to fill.
#include "engine/engine_hooks.h"

void FillRecordingHooks(EngineHookSet& hooks);
void ClearRecordingHooks(EngineHookSet* hooks);

void InstallHooks()
{
    FillRecordingHooks(EngineHooks);
    ClearRecordingHooks(&EngineHooks);
}
