// The preferences pages' view of the windows above them: the system-information window and the
// visuals screen, installed with the click procedures.
#pragma once

namespace morvex {

// Fills the preferences pages' window seams (the main window fills the skin loading itself).
void InstallPreferencesWindowSeams();

} // namespace morvex
