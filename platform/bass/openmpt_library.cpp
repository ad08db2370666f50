// libopenmpt loaded on first use; see openmpt_library.h.
#include "platform/bass/openmpt_library.h"

#include "platform/lazy_library_loading.h"

namespace morvex::bass {

#define MORVEX_OPENMPT_TEXT(x) #x
#define MORVEX_OPENMPT_NUMBER(x) MORVEX_OPENMPT_TEXT(x)

void FillTable(LibraryLookup& lookup, OpenmptFunctions& table)
{
    // The library of the interface version the header was compiled against.
    lookup.Use(OpenSystemLibrary("libopenmpt.so." MORVEX_OPENMPT_NUMBER(OPENMPT_API_VERSION_MAJOR)));
    MORVEX_OPENMPT_FUNCTIONS(MORVEX_LOOK_UP)
}

} // namespace morvex::bass

template class morvex::LazyLibrary<morvex::bass::OpenmptFunctions>;
