// Windowed-sinc polyphase resampler (outline in resampler.h).
#include "platform/bass/resampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>

namespace morvex::bass {

namespace {

constexpr double kZeroCrossings = 32; // per side, counted at the lower of the two rates
constexpr double kKaiserBeta = 9.0;   // about 90 dB stopband attenuation
constexpr size_t kCapacity = Resampler::kBlockFrames + 4 * Resampler::kMaxHalf;

// Zeroth-order modified Bessel function of the first kind, by its power series.
double BesselI0(double x)
{
    double sum = 1, term = 1;
    const double q = x * x / 4;
    for (int k = 1; k < 64 && term > sum * 1e-16; ++k) {
        term *= q / (double(k) * k);
        sum += term;
    }
    return sum;
}

// The inner product of a table row with the input frames it covers, `n` floats of interleaved
// `Channels` channels (the row repeats each coefficient per channel). Kept as kLanes partial
// sums, each of one channel (lane % Channels), so the compiler vectorises it without
// reordering any one sum; the partial sums are added at the end.
template <size_t Channels>
void Dot(const float* c, const float* x, size_t n, float* out)
{
    constexpr size_t kLanes = 16;
    static_assert(kLanes % Channels == 0);
    float acc[kLanes] = {};
    size_t k = 0;
    for (; k + kLanes <= n; k += kLanes)
        for (size_t i = 0; i < kLanes; ++i)
            acc[i] += c[k + i] * x[k + i];
    for (size_t i = 0; k < n; ++k, ++i)
        acc[i] += c[k] * x[k];
    for (size_t ch = 0; ch < Channels; ++ch) {
        float sum = 0;
        for (size_t i = ch; i < kLanes; i += Channels)
            sum += acc[i];
        out[ch] = sum;
    }
}

} // namespace

void Resampler::Allocate()
{
    m_table.assign((kMaxPhases + 1) * 2 * kMaxHalf * kMaxChannels, 0.0f);
    m_row.assign(2 * kMaxHalf * kMaxChannels, 0.0f);
    m_buffer.assign(kCapacity * 2, 0.0f);
}

void Resampler::Configure(uint32_t inRate, uint32_t outRate, uint32_t channels)
{
    if (inRate == m_inRate && outRate == m_outRate && channels == m_channels)
        return;
    const bool fresh = channels != m_channels || m_inRate == 0;
    const uint64_t oldDenom = m_denom;
    const uint64_t g = std::gcd(inRate, outRate);
    m_inRate = inRate;
    m_outRate = outRate;
    m_channels = channels;
    m_step = inRate / g;
    m_denom = outRate / g;
    BuildTable();
    if (fresh) {
        Reset();
        return;
    }
    // Same input, new pair: keep the output time (its fraction in the new unit) and make
    // sure the history reaches back far enough for a longer filter.
    m_frac = m_frac * m_denom / oldDenom;
    Compact();
    if (m_pos + 1 < m_half) {
        const size_t deficit = m_half - 1 - m_pos;
        const size_t keep = std::min(m_count, kCapacity - deficit);
        std::memmove(m_buffer.data() + deficit * m_channels, m_buffer.data(), keep * m_channels * sizeof(float));
        std::fill_n(m_buffer.data(), deficit * m_channels, 0.0f);
        m_count = keep + deficit;
        m_pos += deficit;
        m_end = std::min(m_end + deficit, m_count);
    }
}

void Resampler::BuildTable()
{
    if (m_step == m_denom) {
        m_half = 1; // equal rates: frames are copied, no filter
        m_phases = 0;
        return;
    }
    const double scale = std::min(1.0, double(m_outRate) / m_inRate);
    m_half = std::min(kMaxHalf, size_t(std::ceil(kZeroCrossings / scale)));
    // Kaiser's estimate of the transition width this length and window give; the transition
    // band is placed so that it ends at the lower Nyquist frequency.
    const double attenuation = kKaiserBeta / 0.1102 + 8.7;
    const double transition = (attenuation - 7.95) / (2.285 * 2 * std::numbers::pi * double(2 * m_half));
    const double cutoff = 0.5 * scale - transition / 2; // cycles per input frame
    m_exactPhases = m_denom <= kMaxPhases;
    m_phases = m_exactPhases ? size_t(m_denom) : kMaxPhases + 1;
    const double phaseUnit = m_exactPhases ? double(m_denom) : double(kMaxPhases);
    const double windowNorm = BesselI0(kKaiserBeta);
    const size_t taps = 2 * m_half;
    std::array<double, 2 * kMaxHalf> row{};
    for (size_t p = 0; p < m_phases; ++p) {
        const double phase = double(p) / phaseUnit;
        double sum = 0;
        for (size_t j = 0; j < taps; ++j) {
            // Distance of input frame j (of the 2H around the output time) from that time.
            const double x = double(j) - double(m_half - 1) - phase;
            const double r = std::min(1.0, std::abs(x) / double(m_half));
            const double window = BesselI0(kKaiserBeta * std::sqrt(1 - r * r)) / windowNorm;
            const double arg = 2 * cutoff * x;
            const double sinc = arg == 0 ? 1.0 : std::sin(std::numbers::pi * arg) / (std::numbers::pi * arg);
            row[j] = 2 * cutoff * sinc * window;
            sum += row[j];
        }
        // Each coefficient once per channel, so a row lines up with the interleaved frames.
        float* out = m_table.data() + p * taps * m_channels;
        for (size_t j = 0; j < taps; ++j)
            std::fill_n(out + j * m_channels, m_channels, float(row[j] / sum));
    }
}

void Resampler::Reset()
{
    // H - 1 frames of silence before the first frame, so the first output frame lies on it.
    const size_t lead = m_half > 0 ? m_half - 1 : 0;
    std::fill_n(m_buffer.data(), lead * m_channels, 0.0f);
    m_count = lead;
    m_pos = lead;
    m_frac = 0;
    m_end = 0;
    m_finished = false;
}

void Resampler::Compact()
{
    // Frames before the first one the next output frame needs are done with.
    const size_t first = std::min(m_pos + 1 >= m_half ? m_pos + 1 - m_half : 0, m_count);
    if (first == 0)
        return;
    std::memmove(m_buffer.data(), m_buffer.data() + first * m_channels, (m_count - first) * m_channels * sizeof(float));
    m_count -= first;
    m_pos -= first;
    m_end = m_end > first ? m_end - first : 0;
}

size_t Resampler::InputWanted(size_t outFrames) const
{
    if (m_finished || outFrames == 0)
        return 0;
    const size_t last = m_pos + size_t((m_frac + uint64_t(outFrames - 1) * m_step) / m_denom);
    const size_t need = last + m_half + (m_step == m_denom ? 0 : 1);
    return need > m_count ? need - m_count : 0;
}

size_t Resampler::Space()
{
    Compact();
    return kCapacity - m_count;
}

size_t Resampler::Write(const float* in, size_t frames)
{
    if (m_finished)
        return 0;
    const size_t n = std::min(frames, Space());
    std::memcpy(m_buffer.data() + m_count * m_channels, in, n * m_channels * sizeof(float));
    m_count += n;
    return n;
}

void Resampler::Finish()
{
    if (m_finished)
        return;
    Compact();
    m_end = m_count;
    const size_t pad = std::min(m_half, kCapacity - m_count);
    std::fill_n(m_buffer.data() + m_count * m_channels, pad * m_channels, 0.0f);
    m_count += pad;
    m_finished = true;
}

bool Resampler::Drained() const
{
    return m_finished && m_pos >= m_end;
}

size_t Resampler::PendingInput() const
{
    const size_t end = m_finished ? m_end : m_count;
    const size_t reached = m_pos + (m_frac > 0 ? 1 : 0);
    return end > reached ? end - reached : 0;
}

const float* Resampler::RowFor(uint64_t frac)
{
    const size_t taps = 2 * m_half * m_channels; // floats in a row
    if (m_exactPhases)
        return m_table.data() + size_t(frac) * taps;
    // Between two of the kMaxPhases steps: interpolate the coefficients.
    const uint64_t scaled = frac * kMaxPhases;
    const size_t p = size_t(scaled / m_denom);
    const float w = float(double(scaled % m_denom) / double(m_denom));
    const float* a = m_table.data() + p * taps;
    const float* b = a + taps;
    for (size_t j = 0; j < taps; ++j)
        m_row[j] = a[j] + (b[j] - a[j]) * w;
    return m_row.data();
}

size_t Resampler::Read(float* out, size_t maxOut)
{
    const size_t ch = m_channels;
    const size_t taps = 2 * m_half;
    size_t produced = 0;
    while (produced < maxOut) {
        if (m_finished ? m_pos >= m_end : m_pos + m_half >= m_count + (m_step == m_denom ? 1 : 0))
            break;
        if (m_step == m_denom) {
            std::memcpy(out + produced * ch, m_buffer.data() + m_pos * ch, ch * sizeof(float));
        } else {
            const float* c = RowFor(m_frac);
            const float* x = m_buffer.data() + (m_pos + 1 - m_half) * ch;
            if (ch == 1)
                Dot<1>(c, x, taps, out + produced);
            else
                Dot<2>(c, x, 2 * taps, out + 2 * produced);
        }
        ++produced;
        m_frac += m_step;
        m_pos += size_t(m_frac / m_denom);
        m_frac %= m_denom;
    }
    return produced;
}

} // namespace morvex::bass
