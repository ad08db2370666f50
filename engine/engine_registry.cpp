// Engine registry and selection; see engine_registry.h.
#include "engine/engine_registry.h"

namespace morvex {

bool SelectAudioEngine(int32_t Index)
{
    // Both checks come before any global is written, so a refused index leaves the earlier
    // selection and its texts untouched.
    if (Index < 0 || Index >= MORVEX_AUDIOVIDEO_API_RegistrySize)
        return false;
    const auto& entry = MORVEX_AUDIOVIDEO_API_AudioAPIRegistry[static_cast<size_t>(Index)];
    if (entry.LoadProc == nullptr)
        return false;
    MORVEX_AUDIOVIDEO_API_LoadAudioAPI = entry.LoadProc;
    MORVEX_AUDIOVIDEO_API_EngineDescription = entry.Description;
    MORVEX_AUDIOVIDEO_API_EngineName = entry.Name;
    MORVEX_AUDIOVIDEO_API_EngineVersion = entry.Version;
    MORVEX_AUDIOVIDEO_API_EngineLibrary = entry.Library;
    MORVEX_AUDIOVIDEO_API_SelectedAudioAPI = Index;
    return true;
}

void ClearAudioAPIRegistry()
{
    // Every entry gets a null LoadProc, so SelectAudioEngine refuses every index until engines
    // register again; -1 means no engine is selected.
    MORVEX_AUDIOVIDEO_API_AudioAPIRegistry.fill({});
    MORVEX_AUDIOVIDEO_API_AudioAPICount = 0;
    MORVEX_AUDIOVIDEO_API_SelectedAudioAPI = -1;
    MORVEX_AUDIOVIDEO_API_EngineDescription.clear();
    MORVEX_AUDIOVIDEO_API_EngineName.clear();
    MORVEX_AUDIOVIDEO_API_EngineVersion.clear();
    MORVEX_AUDIOVIDEO_API_EngineLibrary.clear();
}

} // namespace morvex
