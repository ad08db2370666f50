// SDL2, loaded when the output or a recording first needs SDL's audio part instead of with the
// program (see platform/system_library.h): with its video, X11, Wayland and ALSA libraries it
// cost every start several milliseconds of loading and relocation, while the output usually
// goes to the sound server directly (pulse_output.h) and SDL is then never started. The layer
// calls SDL through the table below.
#pragma once

#include "platform/lazy_library.h"

#include <SDL.h>

namespace morvex::bass {

// The lists hold several names a line, which the formatter would stair-step.
// clang-format off
#define MORVEX_SDL_FUNCTIONS(F)                                                                    \
    F(SDL_SetHint) F(SDL_InitSubSystem) F(SDL_QuitSubSystem) F(SDL_WasInit)                          \
    F(SDL_GetCurrentAudioDriver) F(SDL_GetNumAudioDevices) F(SDL_GetAudioDeviceName)                 \
    F(SDL_OpenAudioDevice) F(SDL_CloseAudioDevice) F(SDL_PauseAudioDevice)
// clang-format on

struct SdlFunctions {
    MORVEX_SDL_FUNCTIONS(MORVEX_LIBRARY_FUNCTION)
};

// Loads the library on the first call (from any thread; later calls only look). False when it
// or one of the functions is missing: then SDL's audio part cannot be started.
inline bool LoadSdl()
{
    return LazyLibrary<SdlFunctions>::Load();
}
// Whether an earlier LoadSdl succeeded; never loads.
inline bool SdlLoaded()
{
    return LazyLibrary<SdlFunctions>::Loaded();
}
// The table; only after LoadSdl returned true.
inline const SdlFunctions& Sdl()
{
    return LazyLibrary<SdlFunctions>::Functions();
}

} // namespace morvex::bass
