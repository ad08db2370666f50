// libcdio, libcdio_cdda and libcdio_paranoia loaded on first use; see cdio_library.h.
#include "platform/bass/cdio_library.h"

#include "platform/lazy_library_loading.h"

namespace morvex::bass {

void FillTable(LibraryLookup& lookup, CdioFunctions& table)
{
    // The libraries' interface numbers, which their names do not follow from the headers'
    // versions: the names that the development packages' libraries point to. Each comes after
    // the one it depends on.
    lookup.Use(OpenSystemLibrary("libcdio.so.19"));
    MORVEX_CDIO_FUNCTIONS(MORVEX_LOOK_UP)
    lookup.Use(OpenSystemLibrary("libcdio_cdda.so.2"));
    MORVEX_CDDA_FUNCTIONS(MORVEX_LOOK_UP)
    lookup.Use(OpenSystemLibrary("libcdio_paranoia.so.2"));
    MORVEX_PARANOIA_FUNCTIONS(MORVEX_LOOK_UP)
}

} // namespace morvex::bass

template class morvex::LazyLibrary<morvex::bass::CdioFunctions>;
