// SDL's audio subsystem, started without SDL's signal handlers.
#include "platform/bass/sdl_audio.h"

#include "platform/bass/sdl_library.h"

namespace morvex::bass {

bool InitSdlAudio()
{
    if (!LoadSdl())
        return false;
    // Read when SDL starts its first subsystem: it must be set before any SDL_Init call.
    Sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The sound server's monitor sources ("what you hear") are recording inputs too; SDL leaves
    // them out of its capture devices unless asked.
    Sdl().SDL_SetHint(SDL_HINT_AUDIO_INCLUDE_MONITORS, "1");
    return Sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

bool SdlAudioRuns()
{
    return SdlLoaded() && Sdl().SDL_WasInit(SDL_INIT_AUDIO) != 0;
}

void QuitSdlAudio()
{
    if (SdlLoaded())
        Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace morvex::bass
