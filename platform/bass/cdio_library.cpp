// libcdio, libcdio_cdda and libcdio_paranoia loaded on first use; see cdio_library.h.
#include "platform/bass/cdio_library.h"

#include "platform/system_library.h"

namespace morvex::bass {

namespace {

struct LoadedCdio {
    // The libraries' interface numbers, which their names do not follow from the headers'
    // versions: the names that the development packages' libraries point to. Each comes after
    // the one it depends on.
    SystemLibrary cdio = OpenSystemLibrary("libcdio.so.19");
    SystemLibrary cdda = OpenSystemLibrary("libcdio_cdda.so.2");
    SystemLibrary paranoia = OpenSystemLibrary("libcdio_paranoia.so.2");
    CdioFunctions functions;
    bool complete = true;

    LoadedCdio()
    {
#define MORVEX_FIND_IN_CDIO(name) FindSystemLibraryFunction(cdio, #name, functions.name, complete);
#define MORVEX_FIND_IN_CDDA(name) FindSystemLibraryFunction(cdda, #name, functions.name, complete);
#define MORVEX_FIND_IN_PARANOIA(name) FindSystemLibraryFunction(paranoia, #name, functions.name, complete);
        MORVEX_CDIO_FUNCTIONS(MORVEX_FIND_IN_CDIO)
        MORVEX_CDDA_FUNCTIONS(MORVEX_FIND_IN_CDDA)
        MORVEX_PARANOIA_FUNCTIONS(MORVEX_FIND_IN_PARANOIA)
#undef MORVEX_FIND_IN_PARANOIA
#undef MORVEX_FIND_IN_CDDA
#undef MORVEX_FIND_IN_CDIO
    }
};

const LoadedCdio& Loaded()
{
    static const LoadedCdio loaded;
    return loaded;
}

} // namespace

bool LoadCdio()
{
    return Loaded().complete;
}

const CdioFunctions& Cdio()
{
    return Loaded().functions;
}

} // namespace morvex::bass
