// libcurl loaded on first use; see curl_library.h.
#include "platform/curl_library.h"

#include "platform/system_library.h"

namespace morvex::net {

namespace {

struct LoadedCurl {
    // The library's name since 2006.
    SystemLibrary library = OpenSystemLibrary("libcurl.so.4");
    CurlFunctions functions;
    bool complete = true;

    LoadedCurl()
    {
#define MORVEX_FIND_CURL(name) FindSystemLibraryFunction(library, #name, functions.name, complete);
        MORVEX_CURL_FUNCTIONS(MORVEX_FIND_CURL)
#undef MORVEX_FIND_CURL
        complete = complete && functions.curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    }
};

const LoadedCurl& Loaded()
{
    static const LoadedCurl loaded;
    return loaded;
}

} // namespace

bool LoadCurl()
{
    return Loaded().complete;
}

const CurlFunctions& Curl()
{
    return Loaded().functions;
}

} // namespace morvex::net
