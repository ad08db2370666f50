// Starting and freeing the audio engine from the main window.
#pragma once

#include <QString>

namespace morvex {

// The engine's options are copied from the settings, engine 1 is selected and loaded. A failed
// selection or a load that reports a version conflict is shown, and the program goes on.
void StartAudioEngine();
// Releases the engine (a fault is passed on to the caller).
void FreeAudioEngine();

// The texts shown when the engine cannot be selected or reports a version conflict.
QString AudioEngineSelectionErrorText();
QString AudioEngineVersionConflictText();

} // namespace morvex
