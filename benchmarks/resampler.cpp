// CPU cost of the mixer's resampler: one second of 44.1 kHz stereo music to 48 kHz per
// iteration, written and read in the mixer's block sizes, so the time per iteration is the
// cost per second of audio (0.9 ms = 0.09 % of one core).
// The 22.05 kHz case uses interpolated phase rows, the 48 -> 44.1 kHz case the longer
// downsampling filter.
#include "platform/bass/resampler.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr size_t kWriteBlock = 2048; // the mixer's input block
constexpr size_t kReadBlock = 1024;  // a device period

std::vector<float> OneSecondOfMusic(uint32_t rate)
{
    std::vector<float> s(2 * size_t(rate));
    for (uint32_t f = 0; f < rate; ++f) {
        const double t = double(f) / rate;
        const double v =
            0.3 * std::sin(2 * std::numbers::pi * 220 * t) + 0.2 * std::sin(2 * std::numbers::pi * 3100 * t);
        s[2 * f] = float(v);
        s[2 * f + 1] = float(-v);
    }
    return s;
}

void ResampleOneSecond(benchmark::State& state, uint32_t inRate, uint32_t outRate)
{
    const std::vector<float> music = OneSecondOfMusic(inRate);
    std::vector<float> out(2 * kReadBlock);
    morvex::bass::Resampler resampler;
    resampler.Allocate();
    resampler.Configure(inRate, outRate, 2);
    size_t produced = 0;
    for (auto _ : state) {
        size_t written = 0;
        while (written < inRate) {
            written += resampler.Write(music.data() + 2 * written, std::min<size_t>(inRate - written, kWriteBlock));
            while (size_t n = resampler.Read(out.data(), kReadBlock))
                produced += n;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["output_frames"] = benchmark::Counter(double(produced), benchmark::Counter::kAvgIterations);
}

void BM_Stereo44100To48000(benchmark::State& state)
{
    ResampleOneSecond(state, 44100, 48000);
}
void BM_Stereo22050To48000(benchmark::State& state)
{
    ResampleOneSecond(state, 22050, 48000);
}
void BM_Stereo48000To44100(benchmark::State& state)
{
    ResampleOneSecond(state, 48000, 44100);
}

} // namespace

BENCHMARK(BM_Stereo44100To48000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stereo22050To48000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stereo48000To44100)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
