// CPU cost of the effects on the mixing thread: the ten-band equalizer alone, and the whole
// chain (automatic gain, equalizer, fade) on 44.1 kHz stereo float, in the block size the
// mixing thread uses. Each iteration processes one second of audio; the counter
// "cpu_percent_of_real_time" is the thread's CPU time for that second in percent of it
// (0.2 = 2 ms of CPU per second of audio).
#include "engine/equalizer_dsp.h"
#include "engine/equalizer_filter.h"
#include "engine/equalizer_settings.h"
#include "engine/fade.h"
#include "platform/bass/bass.h"
#include "platform/bass/dsp_chain.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr size_t kBlockFrames = 1024;

std::vector<float> OneSecondOfMusic()
{
    std::vector<float> s(2 * kRate);
    for (int f = 0; f < kRate; ++f) {
        const double t = static_cast<double>(f) / kRate;
        const double v =
            0.3 * std::sin(2 * std::numbers::pi * 220 * t) + 0.2 * std::sin(2 * std::numbers::pi * 3100 * t);
        s[2 * f] = static_cast<float>(v);
        s[2 * f + 1] = static_cast<float>(-v);
    }
    return s;
}

// A non-flat setting, so every band does real work.
void ConfigureEqualizer()
{
    for (int b = 0; b < morvex::EQBandCount; ++b)
        morvex::SetEqualizerBand(b, 2, kRate, morvex::EQBandQ, 14.0 * ((b % 3) - 1) * 0.5);
    morvex::EQPreampFactor = morvex::EQPreampFactorFor(0.1);
    morvex::PublishEqualizerSettings();
}

double ThreadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Times one second of audio on the thread's CPU clock and adds it to the report.
class SecondTimer {
public:
    explicit SecondTimer(benchmark::State& state) : m_state(state), m_start(ThreadCpuSeconds()) {}
    ~SecondTimer()
    {
        const double seconds = ThreadCpuSeconds() - m_start;
        m_state.SetIterationTime(seconds);
        m_state.counters["cpu_percent_of_real_time"] += 100.0 * seconds;
    }

private:
    benchmark::State& m_state;
    double m_start;
};

void AverageReport(benchmark::State& state)
{
    auto& counter = state.counters["cpu_percent_of_real_time"];
    counter = benchmark::Counter(counter.value, benchmark::Counter::kAvgIterations);
}

} // namespace

static void BM_EqualizerTenBandsStereo(benchmark::State& state)
{
    ConfigureEqualizer();
    const std::vector<float> source = OneSecondOfMusic();
    std::vector<float> buffer = source;
    for (auto _ : state) {
        buffer = source;
        SecondTimer timer(state);
        for (size_t at = 0; at < buffer.size(); at += 2 * kBlockFrames) {
            const size_t n = std::min(2 * kBlockFrames, buffer.size() - at);
            morvex::EqualizerProcessStereo(buffer.data() + at, n * sizeof(float));
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    AverageReport(state);
}
BENCHMARK(BM_EqualizerTenBandsStereo)->Unit(benchmark::kMillisecond)->UseManualTime();

static void BM_WholeChainStereo(benchmark::State& state)
{
    ConfigureEqualizer();
    morvex::SetFadeRamp(morvex::MakeFadeRamp(2000, 705600, 3528000));
    auto damp = morvex::bass::MakeEffect(BASS_FX_BFX_DAMP);
    const BASS_BFX_DAMP parameters{0.92f, 0.02f, 0.01f, 1.0f, 0.5f, 0};
    damp->SetParameters(&parameters);
    const std::vector<float> source = OneSecondOfMusic();
    std::vector<float> buffer = source;
    for (auto _ : state) {
        buffer = source;
        SecondTimer timer(state);
        // Alternate between the fade-in and the middle of the song.
        morvex::SetFadePosition(state.iterations() % 2 ? 0 : 1411200);
        for (size_t at = 0; at < buffer.size(); at += 2 * kBlockFrames) {
            const size_t n = std::min(2 * kBlockFrames, buffer.size() - at);
            damp->Process(buffer.data() + at, n / 2, 2, kRate);
            morvex::EqualizerProcessStereo(buffer.data() + at, n * sizeof(float));
            morvex::FadeProcess(buffer.data() + at, n * sizeof(float), 2);
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    AverageReport(state);
}
BENCHMARK(BM_WholeChainStereo)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_MAIN();
