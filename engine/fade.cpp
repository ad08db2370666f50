// Fade ramp arithmetic and the fade processing of the mixing thread.
#include "engine/fade.h"

#include "core/triple_buffer.h"

namespace morvex {

namespace {

TripleBuffer<FadeRampRecord>& PublishedRamp()
{
    static TripleBuffer<FadeRampRecord> ramp;
    return ramp;
}

FadeRampRecord g_mainThreadRamp;
std::atomic<int64_t> g_fadePosition{0};

} // namespace

// Outline: the fade-in runs from byte 0 to the fade length; the fade-out covers the same length
// before the end. A channel shorter than the fade starts its fade-out at once; a channel without
// a known length, or one whose fade-out would start before 0, gets no fade-out.
FadeRampRecord MakeFadeRamp(int32_t FadeMsecs, int64_t FadeBytes, int64_t ChannelLength)
{
    FadeRampRecord ramp;
    ramp.FadeMsecs = FadeMsecs;
    ramp.FadeInStart = 0;
    ramp.FadeInEnd = ramp.FadeInStart + FadeBytes;
    if (ramp.FadeInEnd < 0)
        ramp.FadeInEnd = 0;
    ramp.ChannelLength = ChannelLength;
    if (ramp.ChannelLength > 0) {
        ramp.FadeOutStart = ramp.ChannelLength - FadeBytes;
        if (ramp.ChannelLength < ramp.FadeOutStart)
            ramp.FadeOutStart = ramp.ChannelLength;
        if (ramp.FadeOutStart < 0) {
            ramp.ChannelLength = 0;
            ramp.FadeOutStart = 0;
        }
    } else {
        ramp.ChannelLength = 0;
        ramp.FadeOutStart = 0;
    }
    return ramp;
}

void SetFadeRamp(const FadeRampRecord& Ramp)
{
    g_mainThreadRamp = Ramp;
    PublishedRamp().Publish(Ramp);
    g_fadePosition.store(0, std::memory_order_relaxed);
}

FadeRampRecord CurrentFadeRamp()
{
    return g_mainThreadRamp;
}

void SetFadePosition(int64_t Position)
{
    g_fadePosition.store(Position, std::memory_order_relaxed);
}

int64_t FadePosition()
{
    return g_fadePosition.load(std::memory_order_relaxed);
}

float FadeGainAt(const FadeRampRecord& Ramp, int64_t p)
{
    if (p < Ramp.FadeInEnd)
        return static_cast<float>(static_cast<double>(p) / static_cast<double>(Ramp.FadeInEnd));
    if (p > Ramp.FadeOutStart && Ramp.FadeOutStart > 0 && Ramp.ChannelLength > 0
        && Ramp.FadeOutStart < Ramp.ChannelLength) {
        if (p > Ramp.ChannelLength)
            return 0.0f;
        return static_cast<float>(static_cast<double>(Ramp.ChannelLength - p)
                                  / static_cast<double>(Ramp.ChannelLength - Ramp.FadeOutStart));
    }
    return 1.0f;
}

void FadeProcess(float* Samples, size_t Bytes, int Channels)
{
    if (Channels < 1 || Channels > 2)
        return;
    const FadeRampRecord& ramp = PublishedRamp().Read();
    const int64_t frameBytes = 4 * Channels;
    const size_t frames = Bytes / static_cast<size_t>(frameBytes);
    const int64_t start = g_fadePosition.load(std::memory_order_relaxed);
    int64_t p = start;
    for (size_t f = 0; f < frames; ++f, p += frameBytes) {
        const float gain = FadeGainAt(ramp, p);
        for (int c = 0; c < Channels; ++c)
            Samples[f * Channels + c] *= gain;
    }
    // A seek that stored a new position during the block wins over this block's advance.
    int64_t expected = start;
    g_fadePosition.compare_exchange_strong(expected, p, std::memory_order_relaxed);
}

} // namespace morvex
