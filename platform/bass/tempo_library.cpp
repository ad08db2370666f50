// The tempo module loaded on first use; see tempo_library.h.
#include "platform/bass/tempo_library.h"

#include "platform/program_module.h"

namespace morvex::bass {

namespace {

// The module is opened in the member initializer so the constructor's lookups find it; complete
// starts true, is handed to each lookup, and is what LoadTempo reports.
struct LoadedTempo {
    SystemLibrary library = OpenProgramModule("libmorvex4tempo.so");
    TempoFunctions functions;
    bool complete = true;

    LoadedTempo()
    {
#define MORVEX_FIND_IN_TEMPO(name) FindSystemLibraryFunction(library, #name, functions.name, complete);
        MORVEX_TEMPO_FUNCTIONS(MORVEX_FIND_IN_TEMPO)
#undef MORVEX_FIND_IN_TEMPO
    }
};

const LoadedTempo& Loaded()
{
    // Constructed on the first call only; other threads making a first call wait for it.
    static const LoadedTempo loaded;
    return loaded;
}

} // namespace

bool LoadTempo()
{
    return Loaded().complete;
}

const TempoFunctions& Tempo()
{
    return Loaded().functions;
}

} // namespace morvex::bass
