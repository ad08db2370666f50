// What the shipped plug-ins' session procedures share: the results they give and the guard
// that keeps every failure, an exception included, inside the plug-in.
#pragma once

#include <cstdint>

namespace morvex::inputplugins {

constexpr int32_t kSuccess = 0;
constexpr int32_t kFailure = 1;

// kSuccess when the work reports true, kFailure when it reports false or throws.
template <typename Work>
int32_t Answer(Work&& work) noexcept
{
    try {
        return work() ? kSuccess : kFailure;
    } catch (...) {
        return kFailure;
    }
}

} // namespace morvex::inputplugins
