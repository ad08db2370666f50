// What an operation costs in memory at its worst, read from the process's own peak resident
// memory: the peak is set back to what is resident now, the operation runs, and the peak's
// rise is what it held at once. Never a measure of time.
#pragma once

#include <functional>

namespace morvex::test {

// KiB by which the peak resident memory (VmHWM) rose above what was resident when `work`
// began; -1 when the system does not let the peak be set back or read.
long PeakResidentGrowthKb(const std::function<void()>& work);

// Expects `work` to raise the peak resident memory by less than `limitMb`, measured in a
// process of its own: the test program started again for the current test alone, which runs
// the test whole (its set-up and clean-up included) and measures there. In that process the
// address sanitizer gives freed memory back at once instead of holding up to 256 MB of it for
// its checks, so that the peak is what the work holds at once, as in the program. At most one
// call in a test.
void ExpectPeakGrowthBelow(long limitMb, const std::function<void()>& work);

} // namespace morvex::test
