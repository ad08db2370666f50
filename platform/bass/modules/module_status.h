/* What a call into one of the player's own modules (tag_reader_module.h, tempo_module.h)
 * reports. Their C++ libraries throw, and no exception may cross the C interface: each function
 * catches what its library throws and reports it as a status instead. */
#ifndef MORVEX_MODULE_STATUS_H
#define MORVEX_MODULE_STATUS_H

#define MORVEX4_MODULE_OK 0
#define MORVEX4_MODULE_NO_MEMORY 1 /* the library ran out of memory (std::bad_alloc) */
#define MORVEX4_MODULE_FAILED 2    /* any other exception */

#ifdef __cplusplus
#include <new>
#include <stdexcept>

namespace morvex::modules {

// In the module: runs a function's body and reports whatever it throws as a status.
template <typename Body>
int StatusOf(Body&& body) noexcept
{
    try {
        body();
        return MORVEX4_MODULE_OK;
    } catch (const std::bad_alloc&) {
        return MORVEX4_MODULE_NO_MEMORY;
    } catch (...) {
        return MORVEX4_MODULE_FAILED;
    }
}

// In the caller: throws a reported failure again, so that the caller's handlers take it as they
// took the library's own exceptions when the library was called directly.
inline void ThrowOnFailure(int status)
{
    if (status == MORVEX4_MODULE_NO_MEMORY)
        throw std::bad_alloc();
    if (status != MORVEX4_MODULE_OK)
        throw std::runtime_error("the module's library failed");
}

} // namespace morvex::modules
#endif

#endif
