// The click procedures of the skin controls: RegisterSkinActions binds every control id to its
// procedure, once, at the main window's first show after the skin is loaded.
#pragma once

namespace morvex {

void RegisterSkinActions();

} // namespace morvex
