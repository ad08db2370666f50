// Stereo fold-down gains: the centre goes to both sides at -3 dB, back and side channels to
// their own side at -3 dB, a back centre to both at -6 dB, the LFE is left out; then each side
// is scaled so that its gains add up to at most 1. Channel counts without a standard layout
// fall back to an even split: even channels left, odd channels right.
#include "platform/bass/stereo_fold.h"

#include "platform/bass/ffmpeg_library.h"

#include <algorithm>
#include <cmath>

namespace morvex::bass {

namespace {

// Gains of one named channel, or false for a channel without a place on the stereo stage.
bool NamedChannelGains(AVChannel channel, float& left, float& right)
{
    const float side = float(M_SQRT1_2);
    left = right = 0.0f;
    switch (channel) {
    case AV_CHAN_FRONT_LEFT:
    case AV_CHAN_FRONT_LEFT_OF_CENTER: left = 1.0f; return true;
    case AV_CHAN_FRONT_RIGHT:
    case AV_CHAN_FRONT_RIGHT_OF_CENTER: right = 1.0f; return true;
    case AV_CHAN_FRONT_CENTER: left = right = side; return true;
    case AV_CHAN_BACK_CENTER: left = right = 0.5f; return true;
    case AV_CHAN_BACK_LEFT:
    case AV_CHAN_SIDE_LEFT: left = side; return true;
    case AV_CHAN_BACK_RIGHT:
    case AV_CHAN_SIDE_RIGHT: right = side; return true;
    case AV_CHAN_LOW_FREQUENCY:
    case AV_CHAN_LOW_FREQUENCY_2: return true;
    default: return false;
    }
}

bool StandardGains(uint32_t channels, std::vector<float>& left, std::vector<float>& right)
{
    // Mono and stereo, FFmpeg's default layouts of one and two channels, are known without it:
    // every stream made, FFmpeg's or not, asks for its gains, and most are one of these.
    if (channels == 1)
        return NamedChannelGains(AV_CHAN_FRONT_CENTER, left[0], right[0]);
    if (channels == 2)
        return NamedChannelGains(AV_CHAN_FRONT_LEFT, left[0], right[0])
               && NamedChannelGains(AV_CHAN_FRONT_RIGHT, left[1], right[1]);
    if (!LoadFfmpeg())
        return false;
    AVChannelLayout layout{};
    Ff().av_channel_layout_default(&layout, int(channels));
    bool known = layout.order == AV_CHANNEL_ORDER_NATIVE;
    for (uint32_t c = 0; known && c < channels; ++c)
        known = NamedChannelGains(Ff().av_channel_layout_channel_from_index(&layout, c), left[c], right[c]);
    Ff().av_channel_layout_uninit(&layout);
    return known;
}

} // namespace

void StereoFoldGains(uint32_t channels, std::vector<float>& left, std::vector<float>& right)
{
    left.assign(channels, 0.0f);
    right.assign(channels, 0.0f);
    if (channels == 0)
        return;
    if (!StandardGains(channels, left, right)) {
        std::fill(left.begin(), left.end(), 0.0f);
        std::fill(right.begin(), right.end(), 0.0f);
        for (uint32_t c = 0; c < channels; ++c)
            (c % 2 ? right[c] : left[c]) = 1.0f;
    }
    float sumLeft = 0, sumRight = 0;
    for (uint32_t c = 0; c < channels; ++c) {
        sumLeft += left[c];
        sumRight += right[c];
    }
    for (uint32_t c = 0; c < channels; ++c) {
        left[c] /= std::max(sumLeft, 1.0f);
        right[c] /= std::max(sumRight, 1.0f);
    }
}

} // namespace morvex::bass
