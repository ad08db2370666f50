// SDL2 loaded on first use; see sdl_library.h.
#include "platform/bass/sdl_library.h"

#include "platform/lazy_library_loading.h"

namespace morvex::bass {

#define MORVEX_SDL_TEXT(x) #x
#define MORVEX_SDL_NUMBER(x) MORVEX_SDL_TEXT(x)

void FillTable(LibraryLookup& lookup, SdlFunctions& table)
{
    // The library of the major version the header was compiled against.
    lookup.Use(OpenSystemLibrary("libSDL2-" MORVEX_SDL_NUMBER(SDL_MAJOR_VERSION) ".0.so.0"));
    MORVEX_SDL_FUNCTIONS(MORVEX_LOOK_UP)
}

} // namespace morvex::bass

template class morvex::LazyLibrary<morvex::bass::SdlFunctions>;
