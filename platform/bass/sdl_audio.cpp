// SDL's audio subsystem, started without SDL's signal handlers.
#include "platform/bass/sdl_audio.h"

#include <SDL.h>

namespace morvex::bass {

bool InitSdlAudio()
{
    // Read when SDL starts its first subsystem: it must be set before any SDL_Init call.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

} // namespace morvex::bass
