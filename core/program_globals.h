// The few globals of the program body.
#pragma once

#include <QString>

namespace morvex {

// The text last given to the program's title (the play routine replaces it for each song).
inline QString ProgramTitleText;
// True until the first skin load; the first settings collection clears it instead of saving,
// since no control holds a stored value yet.
inline bool FirstSkinLoadPending = false;
// Set by the preferences' "Default Options": the settings file is deleted at exit.
inline bool RestoreDefaultsAtExit = false;
// The window system's drag-full-windows parameter as it was at start, restored at exit.
inline bool SavedDragFullWindows = false;

} // namespace morvex
