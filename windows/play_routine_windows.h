// The play routine's view of the skin controls and the visuals screen, installed with the click
// procedures: the routine sets the position slider and clicks it, hands the sliders' values to
// the engine, checks which effect canvas is in use and shows the song's artist and title.
#pragma once

namespace morvex {

// Fills the play routine's skin-control and visuals-screen seams that no one has filled yet.
void InstallPlayRoutineWindowSeams();

} // namespace morvex
