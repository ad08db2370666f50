// The skin module's start, run once by the program's start-up before any window exists.
#pragma once

namespace morvex {

// Registers the built-in default skin's resources and puts the player's display in its
// initial state.
void RegisterDefaultSkinResources();

} // namespace morvex
