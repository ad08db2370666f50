// The calling thread's last error code (BASS_ErrorGetCode). Every public function ends by
// setting it: 0 on success, a BASS_ERROR_* number on failure.
#pragma once

#include "platform/bass/bass.h"

#include <new>

namespace morvex::bass {

void SetError(int code);
int LastError();

// Shorthands for the common return paths: `return Fail(BASS_ERROR_HANDLE);`.
inline bool Fail(int code)
{
    SetError(code);
    return false;
}
inline bool Succeed()
{
    SetError(BASS_OK);
    return true;
}
// For functions that return a handle, count or pointer: sets the code, returns `value`.
template <typename T>
T FailWith(int code, T value)
{
    SetError(code);
    return value;
}
template <typename T>
T SucceedWith(T value)
{
    SetError(BASS_OK);
    return value;
}

// Runs the body of a public function so that no exception of an outside C++ library
// (SoundTouch, TagLib) or of an allocation ever leaves the layer: the caller gets the failure
// value with BASS_ERROR_MEM or BASS_ERROR_UNKNOWN instead of a terminated program.
template <typename T, typename Body>
T Guarded(T failure, Body&& body) noexcept
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return FailWith(BASS_ERROR_MEM, failure);
    } catch (...) {
        return FailWith(BASS_ERROR_UNKNOWN, failure);
    }
}

constexpr uint32_t kFailed32 = 0xffffffffu;
constexpr uint64_t kFailed64 = ~uint64_t(0);

} // namespace morvex::bass
