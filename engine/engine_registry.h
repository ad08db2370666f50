// The engine registry: each audio engine registers itself at program start, and the main window
// selects one before loading it. Entry 0 is never used; the BASS engine fills entry 1.
#pragma once

#include "engine/audio_engine_interface.h"

#include <QString>
#include <array>
#include <cstdint>

namespace morvex {

struct MORVEX_AUDIOVIDEO_API_AudioAPIToLoadStructure {
    FunctionType LoadProc = nullptr;
    QString Description;
    QString Name;
    QString Version;
    QString Library;
};

inline constexpr int MORVEX_AUDIOVIDEO_API_RegistrySize = 10;
inline std::array<MORVEX_AUDIOVIDEO_API_AudioAPIToLoadStructure, MORVEX_AUDIOVIDEO_API_RegistrySize>
    MORVEX_AUDIOVIDEO_API_AudioAPIRegistry;
inline int32_t MORVEX_AUDIOVIDEO_API_AudioAPICount = 0;
inline int32_t MORVEX_AUDIOVIDEO_API_SelectedAudioAPI = -1;

// The selected engine's texts.
inline QString MORVEX_AUDIOVIDEO_API_EngineDescription;
inline QString MORVEX_AUDIOVIDEO_API_EngineName;
inline QString MORVEX_AUDIOVIDEO_API_EngineVersion;
inline QString MORVEX_AUDIOVIDEO_API_EngineLibrary;

// When entry Index has a load procedure: it becomes slot 0, its texts become the engine texts,
// it becomes the selected engine and the result is True. Otherwise nothing changes: False.
bool SelectAudioEngine(int32_t Index);

// Empties the registry and the selection (part of the interface's initial values).
void ClearAudioAPIRegistry();

} // namespace morvex
