// How a channel with more than two channels is heard on the stereo mix: each channel's share
// of the left and of the right side. The channels are taken in FFmpeg's default order for
// their count (front left, front right, centre, LFE, back/side pairs), which is the order our
// file streams deliver.
#pragma once

#include <cstdint>
#include <vector>

namespace morvex::bass {

// Fills `left` and `right` with one gain per channel; the gains of a side add up to at most 1,
// so the folded mix never clips where the channels did not.
void StereoFoldGains(uint32_t channels, std::vector<float>& left, std::vector<float>& right);

} // namespace morvex::bass
