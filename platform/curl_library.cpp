// libcurl loaded on first use; see curl_library.h.
#include "platform/curl_library.h"

#include "platform/lazy_library_loading.h"

namespace morvex::net {

void FillTable(LibraryLookup& lookup, CurlFunctions& table)
{
    // The library's name since 2006.
    lookup.Use(OpenSystemLibrary("libcurl.so.4"));
    MORVEX_CURL_FUNCTIONS(MORVEX_LOOK_UP)
}

bool StartTable(const CurlFunctions& table)
{
    return table.curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

} // namespace morvex::net

template class morvex::LazyLibrary<morvex::net::CurlFunctions>;
