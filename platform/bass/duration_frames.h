// A duration in seconds, as decoder libraries report it, turned into a frame count.
#pragma once

#include <cmath>
#include <cstdint>

namespace morvex::bass {

// -1 (length unknown) for a duration that is not a finite, non-negative number of frames that
// fits: libraries report infinity or NaN for songs whose end they cannot work out, and such a
// song still plays to its end.
inline int64_t DurationToFrames(double seconds, uint32_t rate)
{
    const double frames = std::nearbyint(seconds * rate);
    if (!std::isfinite(frames) || frames < 0 || frames >= 9.2e18)
        return -1;
    return int64_t(frames);
}

} // namespace morvex::bass
