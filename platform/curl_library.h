// libcurl, loaded at the first transfer instead of with the program (see system_library.h): with
// its TLS, LDAP, SSH and Kerberos dependencies it is some twenty libraries that a player which
// never opens an address would load on every start. The transfer calls curl through this table.
#pragma once

#include "platform/lazy_library.h"

// The table calls curl_easy_setopt through a pointer: its type-checking macro would call the
// linked function instead.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

namespace morvex::net {

// The lists hold several names a line, which the formatter would stair-step.
// clang-format off
#define MORVEX_CURL_FUNCTIONS(F)                                                                    \
    F(curl_global_init) F(curl_easy_init) F(curl_easy_cleanup) F(curl_easy_setopt) F(curl_easy_getinfo) \
    F(curl_multi_init) F(curl_multi_cleanup) F(curl_multi_add_handle) F(curl_multi_remove_handle)    \
    F(curl_multi_perform) F(curl_multi_poll) F(curl_multi_wakeup) F(curl_multi_info_read)           \
    F(curl_slist_append) F(curl_slist_free_all)
// clang-format on

struct CurlFunctions {
    MORVEX_CURL_FUNCTIONS(MORVEX_LIBRARY_FUNCTION)
};

// Loads libcurl and runs its global initialisation on the first call (from any thread; later
// calls only look). False when the library or one of its functions is missing.
inline bool LoadCurl()
{
    return LazyLibrary<CurlFunctions>::Load();
}
// The table; only after LoadCurl returned True.
inline const CurlFunctions& Curl()
{
    return LazyLibrary<CurlFunctions>::Functions();
}

} // namespace morvex::net
