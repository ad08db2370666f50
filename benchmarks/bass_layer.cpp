// The audio layer's costs, side by side in one process, each printed as a ratio at the end:
//  1. decoding a 5-minute 44.1 kHz stereo MP3 and WAV through a decoding channel in float,
//     against FFmpeg's own decode and conversion of the same file (limit 1.25);
//  2. mixing a block with a ten-stage DSP chain against the same block without (limit 1.05);
//  3. playing the MP3 in real time on the null device: BASS_GetCPU and the layer's thread
//     times over five seconds, in percent of one core (limit 1 %).
#include "benchmarks/support/decode_timing.h"
#include "benchmarks/support/recording_reporter.h"
#include "platform/bass/bass.h"
#include "platform/bass/null_device_clock.h"
#include "tests/platform/bass/audio_fixtures.h"

#include <benchmark/benchmark.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Fixture paths, filled in by main before any benchmark runs; the registrations hold pointers to
// these strings, so they must outlive the run.
std::string g_mp3, g_wav;

// Times one whole decode of the file per iteration, through the layer when layer is true and
// through FFmpeg otherwise; DoNotOptimize keeps the result from being discarded.
void BM_Decode(benchmark::State& state, bool layer, const std::string* path)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(layer ? morvex::bench::LayerDecode(*path) : morvex::bench::FfmpegDecode(*path));
}

// A user stream that plays a stored second of sine, so the block cost is the mixer's.
std::vector<float> g_tone;
// Stream callback that fills each requested block from g_tone and loops at its end; user points at
// the read index, which persists between calls. Returning length reports a full block, so the
// stream never ends. For example, 8192 bytes are 2048 floats, which is 1024 stereo frames.
uint32_t ToneProc(HSTREAM, void* buffer, uint32_t length, void* user)
{
    auto* at = static_cast<size_t*>(user);
    auto* out = static_cast<float*>(buffer);
    size_t samples = length / sizeof(float);
    for (size_t i = 0; i < samples; ++i, *at = (*at + 1) % g_tone.size())
        out[i] = g_tone[*at];
    return length;
}

// A DSP that only keeps its arguments alive, so ten stages measure the cost of calling the chain
// and nothing else.
void PassThrough(HDSP, HCHANNEL, void* buffer, uint32_t length, void*)
{
    benchmark::DoNotOptimize(buffer);
    benchmark::DoNotOptimize(length);
}

void BM_MixBlock(benchmark::State& state)
{
    const int stages = int(state.range(0));
    // The manual clock is switched on before BASS_Init and off after BASS_Free, so the later
    // real-time measurement runs on the normal clock.
    morvex::bass::SetNullDeviceManualClock(true);
    BASS_Init(0, 44100, 0, nullptr, nullptr);
    BASS_SetConfig(BASS_CONFIG_FLOATDSP, 1);
    size_t at = 0;
    HSTREAM h = BASS_StreamCreate(44100, 2, BASS_SAMPLE_FLOAT, ToneProc, &at);
    // Each stage gets a distinct priority i; with zero stages the loop adds none, which gives the
    // baseline.
    for (int i = 0; i < stages; ++i)
        BASS_ChannelSetDSP(h, PassThrough, nullptr, i);
    BASS_ChannelPlay(h, false);
    std::vector<float> out(2048);
    for (auto _ : state) {
        morvex::bass::AdvanceNullDeviceClock(1024, out.data());
        benchmark::DoNotOptimize(out.data());
    }
    BASS_Free();
    morvex::bass::SetNullDeviceManualClock(false);
}

// CPU seconds of this process's threads other than the calling one, from /proc.
double OtherThreadsCpuSeconds()
{
    double total = 0;
    const std::string self = std::to_string(gettid());
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        if (entry.path().filename() == self)
            continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // The thread name in parentheses may itself hold spaces or ')', so fields are counted from
        // the last ')'. close + 2 skips it and the following space, which leaves field 3 first.
        auto close = line.rfind(')');
        if (close == std::string::npos)
            continue;
        std::istringstream fields(line.substr(close + 2));
        std::string field;
        unsigned long utime = 0, stime = 0;
        // Fields 14 and 15 are user and system time in clock ticks; a short line stops the loop
        // early and leaves them at zero.
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14)
                utime = std::stoul(field);
            if (i == 15)
                stime = std::stoul(field);
        }
        // Ticks become seconds: 250 ticks at 100 ticks per second add 2.5 s.
        total += double(utime + stime) / double(sysconf(_SC_CLK_TCK));
    }
    return total;
}

void RealTimePlayback()
{
    BASS_Init(0, 44100, 0, nullptr, nullptr);
    BASS_SetConfig(BASS_CONFIG_FLOATDSP, 1);
    HSTREAM h = BASS_StreamCreateFile(false, g_mp3.c_str(), 0, 0, BASS_SAMPLE_FLOAT);
    BASS_GetCPU(); // starts the measuring window
    // Sampled before play, so the difference covers only the playback and the five-second wait.
    double before = OtherThreadsCpuSeconds();
    auto start = std::chrono::steady_clock::now();
    BASS_ChannelPlay(h, false);
    std::this_thread::sleep_for(std::chrono::seconds(5));
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    float cpu = BASS_GetCPU();
    double threads = OtherThreadsCpuSeconds() - before;
    // The played position shows whether playback really advanced during the wait.
    double position = BASS_ChannelBytes2Seconds(h, BASS_ChannelGetPosition(h, BASS_POS_BYTE));
    BASS_Free();
    std::printf("Real-time MP3 playback on the null device for %.1f s (played %.1f s):\n", wall, position);
    std::printf("  BASS_GetCPU                        = %.3f %% of one core\n", cpu);
    std::printf("  layer thread times (/proc)         = %.3f s = %.3f %% of one core\n", threads, threads / wall * 100);
    // The larger of the two measures, in percent, divided by the 1 % limit. For example, 0.02 s of
    // thread time over 5 s is 0.4 %, which gives a ratio of 0.4.
    std::printf("RATIO realtime_cpu_percent / 1%%      = %.3f (limit 1.0)\n",
                std::max<double>(cpu, threads / wall * 100));
}

} // namespace

int main(int argc, char** argv)
{
    av_log_set_level(AV_LOG_ERROR);
    // mkdtemp replaces the X's in place, so the template must be a writable array.
    char folder[] = "/tmp/morvex_bench_XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    g_mp3 = std::string(folder) + "/five_minutes.mp3";
    g_wav = std::string(folder) + "/five_minutes.wav";
    const uint32_t rate = 44100;
    const uint64_t frames = uint64_t(rate) * 300;
    // Channel 0 gets 220 Hz and channel 1 gets 250 Hz, plus a 1375 Hz tone whose frequency is
    // modulated by sin(t).
    auto music = [](uint64_t f, uint32_t c) {
        double t = double(f) / 44100;
        return 0.3 * std::sin(2 * M_PI * (220 + 30 * c) * t)
               + 0.2 * std::sin(2 * M_PI * 1375 * t * (1 + 0.1 * std::sin(t)));
    };
    std::printf("Making the 5-minute fixtures ...\n");
    morvex::test::WriteWav(g_wav, rate, 2, frames, music);
    if (!morvex::test::WriteEncoded(g_mp3, "libmp3lame", rate, 2, frames, music)) {
        std::fprintf(stderr, "no MP3 encoder\n");
        return 1;
    }
    g_tone.resize(44100 * 2);
    // i / 2 gives both interleaved channels of a frame the same sample, so 88200 floats make one
    // second of 440 Hz stereo.
    for (size_t i = 0; i < g_tone.size(); ++i)
        g_tone[i] = float(0.5 * std::sin(2 * M_PI * 440 * double(i / 2) / 44100));

    // Fixed iteration counts make the framework append /iterations:N to each name, and the ratio
    // keys below must match that.
    benchmark::RegisterBenchmark("decode/ffmpeg/mp3", BM_Decode, false, &g_mp3)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("decode/layer/mp3", BM_Decode, true, &g_mp3)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("decode/ffmpeg/wav", BM_Decode, false, &g_wav)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("decode/layer/wav", BM_Decode, true, &g_wav)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("mix_block_1024/dsp_stages", BM_MixBlock)->Arg(0)->Arg(10);
    benchmark::Initialize(&argc, argv);
    morvex::bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto ratio = [&](const char* label, const std::string& a, const std::string& b, double limit) {
        // A ratio is printed only when both runs were recorded, so a command-line filter that
        // skips one of them leaves that line out.
        if (reporter.cpuTimes.count(a) && reporter.cpuTimes.count(b))
            std::printf("RATIO %-32s = %.3f (limit %.2f)\n", label, reporter.cpuTimes[a] / reporter.cpuTimes[b], limit);
    };
    ratio("decode mp3 layer / ffmpeg", "decode/layer/mp3/iterations:3", "decode/ffmpeg/mp3/iterations:3", 1.25);
    ratio("decode wav layer / ffmpeg", "decode/layer/wav/iterations:5", "decode/ffmpeg/wav/iterations:5", 1.25);
    ratio("mix block 10 DSPs / none", "mix_block_1024/dsp_stages/10", "mix_block_1024/dsp_stages/0", 1.05);
    // Runs after the framework and outside its timing, with its own five-second wait.
    RealTimePlayback();
    std::filesystem::remove_all(folder);
    return 0;
}
