// libopenmpt loaded on first use; see openmpt_library.h.
#include "platform/bass/openmpt_library.h"

#include "platform/system_library.h"

namespace morvex::bass {

namespace {

#define MORVEX_OPENMPT_TEXT(x) #x
#define MORVEX_OPENMPT_NUMBER(x) MORVEX_OPENMPT_TEXT(x)

struct LoadedOpenmpt {
    // The library of the interface version the header was compiled against.
    SystemLibrary library = OpenSystemLibrary("libopenmpt.so." MORVEX_OPENMPT_NUMBER(OPENMPT_API_VERSION_MAJOR));
    OpenmptFunctions functions;
    bool complete = true;

    LoadedOpenmpt()
    {
#define MORVEX_FIND_IN_OPENMPT(name) FindSystemLibraryFunction(library, #name, functions.name, complete);
        MORVEX_OPENMPT_FUNCTIONS(MORVEX_FIND_IN_OPENMPT)
#undef MORVEX_FIND_IN_OPENMPT
    }
};

const LoadedOpenmpt& Loaded()
{
    static const LoadedOpenmpt loaded;
    return loaded;
}

} // namespace

bool LoadOpenmpt()
{
    return Loaded().complete;
}

const OpenmptFunctions& Mpt()
{
    return Loaded().functions;
}

} // namespace morvex::bass
