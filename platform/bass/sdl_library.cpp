// SDL2 loaded on first use; see sdl_library.h.
#include "platform/bass/sdl_library.h"

#include "platform/system_library.h"

#include <atomic>

namespace morvex::bass {

namespace {

#define MORVEX_SDL_TEXT(x) #x
#define MORVEX_SDL_NUMBER(x) MORVEX_SDL_TEXT(x)

std::atomic<bool> g_loaded{false};

struct LoadedSdl {
    // The library of the major version the header was compiled against.
    SystemLibrary library = OpenSystemLibrary("libSDL2-" MORVEX_SDL_NUMBER(SDL_MAJOR_VERSION) ".0.so.0");
    SdlFunctions functions;
    bool complete = true;

    LoadedSdl()
    {
#define MORVEX_FIND_IN_SDL(name) FindSystemLibraryFunction(library, #name, functions.name, complete);
        MORVEX_SDL_FUNCTIONS(MORVEX_FIND_IN_SDL)
#undef MORVEX_FIND_IN_SDL
        g_loaded.store(complete, std::memory_order_release);
    }
};

const LoadedSdl& Loaded()
{
    static const LoadedSdl loaded;
    return loaded;
}

} // namespace

bool LoadSdl()
{
    return Loaded().complete;
}

bool SdlLoaded()
{
    return g_loaded.load(std::memory_order_acquire);
}

const SdlFunctions& Sdl()
{
    return Loaded().functions;
}

} // namespace morvex::bass
