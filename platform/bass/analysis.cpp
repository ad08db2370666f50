// History ring, FFT (KissFFT, real input) and peak level.
#include "platform/bass/analysis.h"

#include "platform/bass/bass.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace morvex::bass {

namespace {

// The peaks of the samples added: even channels count on the left, odd ones on the right; a
// mono channel gives the same value on both sides.
class PeakMeter {
public:
    explicit PeakMeter(uint32_t channels) : m_mono(channels == 1) {}
    void Add(uint32_t channel, float sample)
    {
        float& peak = channel % 2 == 0 ? m_left : m_right;
        peak = std::max(peak, std::fabs(sample));
    }
    uint32_t Level() const
    {
        auto scale = [](float v) { return uint32_t(std::min(32768.0f, std::nearbyint(v * 32768.0f))); };
        return scale(m_left) | (scale(m_mono ? m_left : m_right) << 16);
    }

private:
    bool m_mono;
    float m_left = 0;
    float m_right = 0;
};

} // namespace

SampleHistory::SampleHistory(uint32_t channels)
    : m_channels(channels), m_samples(new std::atomic<float>[kFrames * channels])
{
    Clear();
}

int64_t SampleHistory::SteadyNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SampleHistory::Append(const float* frames, size_t count, int64_t nowNs)
{
    uint64_t w = m_written.load(std::memory_order_relaxed);
    if (count > kFrames) {
        frames += (count - kFrames) * m_channels;
        w += count - kFrames;
        count = kFrames;
    }
    for (size_t i = 0; i < count; ++i) {
        size_t at = size_t((w + i) % kFrames) * m_channels;
        for (uint32_t c = 0; c < m_channels; ++c)
            m_samples[at + c].store(frames[i * m_channels + c], std::memory_order_relaxed);
    }
    m_appendedAtNs.store(nowNs, std::memory_order_relaxed);
    m_written.store(w + count, std::memory_order_release);
}

void SampleHistory::Clear()
{
    for (size_t i = 0; i < kFrames * m_channels; ++i)
        m_samples[i].store(0.0f, std::memory_order_relaxed);
}

uint64_t SampleHistory::HeardEnd(size_t count, size_t lag, uint32_t rate, int64_t nowNs) const
{
    lag = std::min(lag, kFrames - count);
    const uint64_t w = m_written.load(std::memory_order_acquire);
    if (lag == 0)
        return w;
    const int64_t elapsedNs = std::max<int64_t>(0, nowNs - m_appendedAtNs.load(std::memory_order_relaxed));
    const auto played = uint64_t(double(elapsedNs) * rate / 1e9);
    return w - std::min<uint64_t>(w, lag - std::min<uint64_t>(played, lag / 2));
}

void SampleHistory::CopyHeard(float* out, size_t count, size_t lag, uint32_t rate, int64_t nowNs) const
{
    count = std::min(count, kMaxRead);
    const uint64_t end = HeardEnd(count, lag, rate, nowNs);
    // Frames before the first one written read as 0; frames the ring has overwritten cannot be
    // among them (the lag and the count fit in it), nor frames past the last one written.
    for (size_t i = 0; i < count; ++i) {
        const uint64_t frame = end + i; // `count` frames ending at `end`, shifted below
        const bool written = frame >= count;
        size_t at = size_t((frame + kFrames - count) % kFrames) * m_channels;
        for (uint32_t c = 0; c < m_channels; ++c)
            out[i * m_channels + c] = written ? m_samples[at + c].load(std::memory_order_relaxed) : 0.0f;
    }
}

uint32_t SampleHistory::PeakHeard(size_t count, size_t lag, uint32_t rate, int64_t nowNs) const
{
    count = std::min(count, kMaxRead);
    const uint64_t end = HeardEnd(count, lag, rate, nowNs);
    // Frames never written read as 0 and raise no peak: only the written ones are read.
    const uint64_t first = end - std::min<uint64_t>(end, count);
    PeakMeter peak(m_channels);
    for (uint64_t frame = first; frame < end; ++frame) {
        const size_t at = size_t(frame % kFrames) * m_channels;
        for (uint32_t c = 0; c < m_channels; ++c)
            peak.Add(c, m_samples[at + c].load(std::memory_order_relaxed));
    }
    return peak.Level();
}

size_t FftPoints(uint32_t length)
{
    if ((length & 0x80000000u) == 0)
        return 0;
    uint32_t size = length & 0xf;
    if (size > 4) // 256 .. 4096 points
        return 0;
    return size_t(256) << size;
}

namespace {

// A plan with its window and its scratch buffers, so a transform allocates nothing (the
// analyser asks for one fifty times a second).
struct FftPlan {
    kiss_fftr_cfg cfg = nullptr;
    std::vector<float> window;
    float windowSum = 0;
    std::vector<float> signal;
    std::vector<kiss_fft_scalar> in;
    std::vector<kiss_fft_cpx> out;
    explicit FftPlan(size_t points) : signal(points), in(points), out(points / 2 + 1)
    {
        cfg = kiss_fftr_alloc(int(points), 0, nullptr, nullptr);
        window.resize(points);
        for (size_t i = 0; i < points; ++i) {
            window[i] = 0.5f - 0.5f * float(std::cos(2 * std::numbers::pi * double(i) / double(points - 1)));
            windowSum += window[i];
        }
    }
    ~FftPlan() { kiss_fftr_free(cfg); }
    FftPlan(const FftPlan&) = delete;
    FftPlan& operator=(const FftPlan&) = delete;
};

// KissFFT plans keep scratch memory inside, so each thread has its own.
FftPlan& PlanFor(size_t points)
{
    thread_local std::map<size_t, std::unique_ptr<FftPlan>> plans;
    auto& plan = plans[points];
    if (!plan)
        plan = std::make_unique<FftPlan>(points);
    return *plan;
}

void Transform(FftPlan& plan, size_t points, bool window, float* bins, size_t stride)
{
    for (size_t i = 0; i < points; ++i)
        plan.in[i] = window ? plan.signal[i] * plan.window[i] : plan.signal[i];
    kiss_fftr(plan.cfg, plan.in.data(), plan.out.data());
    // A sine of amplitude A gives |X| = A * sum(window) / 2 in its bin. The squares of
    // magnitudes of samples within -1..1 stay far from float's limits, so the plain square
    // root serves where hypot would guard against overflow at several times the cost.
    const float scale = 2.0f / (window ? plan.windowSum : float(points));
    for (size_t k = 0; k < points / 2; ++k) {
        const kiss_fft_cpx c = plan.out[k];
        bins[k * stride] = std::sqrt(c.r * c.r + c.i * c.i) * scale;
    }
}

} // namespace

uint32_t ComputeFft(const float* frames, uint32_t channels, uint32_t length, float* out)
{
    const size_t points = FftPoints(length);
    const size_t bins = points / 2;
    const bool window = (length & BASS_DATA_FFT_NOWINDOW) == 0;
    FftPlan& plan = PlanFor(points);
    std::vector<float>& signal = plan.signal;
    if ((length & BASS_DATA_FFT_INDIVIDUAL) && channels > 1) {
        for (uint32_t c = 0; c < channels; ++c) {
            for (size_t i = 0; i < points; ++i)
                signal[i] = frames[i * channels + c];
            Transform(plan, points, window, out + c, channels);
        }
        return uint32_t(bins * channels * sizeof(float));
    }
    for (size_t i = 0; i < points; ++i) {
        float sum = 0;
        for (uint32_t c = 0; c < channels; ++c)
            sum += frames[i * channels + c];
        signal[i] = sum / float(channels);
    }
    Transform(plan, points, window, out, 1);
    return uint32_t(bins * sizeof(float));
}

uint32_t PeakLevel(const float* frames, size_t count, uint32_t channels)
{
    PeakMeter peak(channels);
    for (size_t i = 0; i < count; ++i)
        for (uint32_t c = 0; c < channels; ++c)
            peak.Add(c, frames[i * channels + c]);
    return peak.Level();
}

} // namespace morvex::bass
