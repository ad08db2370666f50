// The damp effect (BASS_FX_BFX_DAMP): an automatic gain control. It keeps the peaks of the
// selected channels near a target level: a block that would exceed the target lowers the
// gain at once; after a quiet-enough stretch of `delay` seconds without a reduction the gain
// creeps back towards the target at `rate` per block; signals below the quiet level are
// left at the current gain so that silence and noise are not blown up.
#pragma once

#include "platform/bass/dsp_chain.h"

#include <atomic>

namespace morvex::bass {

class DampEffect : public Effect {
public:
    DampEffect();
    void Process(float* samples, size_t frames, uint32_t channels, uint32_t rate) override;
    bool SetParameters(const void* params) override;
    bool GetParameters(void* params) const override;

private:
    void ProcessPart(float* samples, size_t frames, uint32_t channels, uint32_t rate);

    std::atomic<float> m_target{0.92f};
    std::atomic<float> m_quiet{0.02f};
    std::atomic<float> m_rate{0.01f};
    std::atomic<float> m_startGain{1.0f};
    std::atomic<float> m_delay{0.5f};
    std::atomic<int> m_channelMask{0};
    std::atomic<bool> m_reset{true};

    // Mixing-thread state.
    float m_gain = 1.0f;
    double m_holdFrames = 0;
};

} // namespace morvex::bass
