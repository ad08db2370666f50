// Real-to-integer conversion as the player has always done it: halves go to the even
// neighbour (banker's rounding), so 2.5 -> 2 and 3.5 -> 4. Never use std::round here.
#pragma once

#include <cmath>
#include <cstdint>

namespace morvex {

inline int64_t RoundHalfEven64(double value)
{
    // nearbyint follows the current rounding mode, which is round-to-nearest-even by default
    // and is never changed by this program.
    return static_cast<int64_t>(std::nearbyint(value));
}

inline int RoundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace morvex
