// SDL's audio subsystem, started without SDL's signal handlers.
#include "platform/bass/sdl_audio.h"

#include <SDL.h>

namespace morvex::bass {

bool InitSdlAudio()
{
    // Read when SDL starts its first subsystem: it must be set before any SDL_Init call.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The sound server's monitor sources ("what you hear") are recording inputs too; SDL leaves
    // them out of its capture devices unless asked.
    SDL_SetHint(SDL_HINT_AUDIO_INCLUDE_MONITORS, "1");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

} // namespace morvex::bass
