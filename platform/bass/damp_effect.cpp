// Automatic gain (damp effect). Outline, per part of at most 256 frames:
//  1. peak p of the selected channels;
//  2. p * gain above the target: gain := target / p at once, hold for `delay` seconds;
//  3. else while holding: keep the gain;
//  4. else when p is at least the quiet level: move the gain by `rate` of the way towards
//     target / p (a slow rise);
//  5. else (quiet): keep the gain.
// A falling gain is applied to the whole part (no overshoot), a rising one as a ramp.
#include "platform/bass/damp_effect.h"

#include "platform/bass/bass.h"

#include <algorithm>
#include <cmath>

namespace morvex::bass {

namespace {
constexpr size_t kPart = 256;
constexpr float kMaxGain = 50.0f;
} // namespace

DampEffect::DampEffect() = default;

bool DampEffect::SetParameters(const void* params)
{
    if (!params)
        return false;
    const auto* p = static_cast<const BASS_BFX_DAMP*>(params);
    if (!std::isfinite(p->fTarget) || !std::isfinite(p->fQuiet) || !std::isfinite(p->fRate) || !std::isfinite(p->fGain)
        || !std::isfinite(p->fDelay) || p->fTarget <= 0 || p->fQuiet < 0 || p->fRate < 0 || p->fGain <= 0
        || p->fDelay < 0)
        return false;
    m_target = p->fTarget;
    m_quiet = p->fQuiet;
    m_rate = std::min(p->fRate, 1.0f);
    m_startGain = std::min(p->fGain, kMaxGain);
    m_delay = p->fDelay;
    m_channelMask = p->lChannel;
    m_reset = true;
    return true;
}

bool DampEffect::GetParameters(void* params) const
{
    if (!params)
        return false;
    auto* p = static_cast<BASS_BFX_DAMP*>(params);
    p->fTarget = m_target;
    p->fQuiet = m_quiet;
    p->fRate = m_rate;
    p->fGain = m_startGain;
    p->fDelay = m_delay;
    p->lChannel = m_channelMask;
    return true;
}

void DampEffect::Process(float* samples, size_t frames, uint32_t channels, uint32_t rate)
{
    if (m_reset.exchange(false)) {
        m_gain = m_startGain.load();
        m_holdFrames = 0;
    }
    for (size_t done = 0; done < frames; done += kPart) {
        size_t n = std::min(kPart, frames - done);
        ProcessPart(samples + done * channels, n, channels, rate);
    }
}

void DampEffect::ProcessPart(float* samples, size_t frames, uint32_t channels, uint32_t rate)
{
    const int mask = m_channelMask.load(std::memory_order_relaxed);
    auto selected = [&](uint32_t c) { return mask == 0 || (c < 32 && (mask >> c) & 1); };

    float peak = 0;
    for (size_t i = 0; i < frames; ++i)
        for (uint32_t c = 0; c < channels; ++c)
            if (selected(c))
                peak = std::max(peak, std::fabs(samples[i * channels + c]));

    const float target = m_target.load(std::memory_order_relaxed);
    const float gain = m_gain;
    float next = gain;
    if (peak * gain > target) {
        next = target / peak;
        m_holdFrames = m_delay.load(std::memory_order_relaxed) * rate;
    } else if (m_holdFrames > 0) {
        m_holdFrames -= double(frames);
    } else if (peak >= m_quiet.load(std::memory_order_relaxed) && peak > 0) {
        float desired = std::min(target / peak, kMaxGain);
        next = gain + (desired - gain) * m_rate.load(std::memory_order_relaxed);
    }

    const bool rising = next > gain;
    for (size_t i = 0; i < frames; ++i) {
        float g = rising ? gain + (next - gain) * float(i + 1) / float(frames) : next;
        for (uint32_t c = 0; c < channels; ++c)
            if (selected(c))
                samples[i * channels + c] *= g;
    }
    m_gain = next;
}

std::unique_ptr<Effect> MakeEffect(uint32_t type)
{
    if (type == BASS_FX_BFX_DAMP)
        return std::make_unique<DampEffect>();
    return nullptr;
}

} // namespace morvex::bass
