// Converting a 5-minute MP3 into a 16-bit WAV file: the engine's conversion through its own WAV
// writer against the ffmpeg program doing the same ("ffmpeg -i in.mp3 out.wav"), side by side in
// one run, both in wall-clock time (ffmpeg runs as a child process). Printed as a ratio at the
// end (limit 1.2). Needs the ffmpeg program (benchmarks/debian-packages.txt).
#include "benchmarks/support/recording_reporter.h"
#include "core/program_paths.h"
#include "core/ui_service.h"
#include "engine/audio_api_defaults.h"
#include "engine/audio_engine_interface.h"
#include "engine/bass_engine.h"
#include "engine/encoder_list.h"
#include "engine/engine_registry.h"
#include "tests/platform/bass/audio_fixtures.h"

#include "benchmarks/support/qt_benchmark_main.h"
#include "benchmarks/support/silent_ui.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

using namespace morvex;

// The work folder and its MP3, both set in main before the benchmarks run.
std::string g_folder, g_mp3;

void BM_FfmpegProgram(benchmark::State& state)
{
    const std::string out = g_folder + "/ffmpeg_out.wav";
    // Single quotes keep the shell from splitting the paths; -y overwrites the previous
    // iteration's output, and -nostdin keeps ffmpeg from reading the terminal.
    const std::string command = "ffmpeg -nostdin -v error -y -i '" + g_mp3 + "' '" + out + "'";
    for (auto _ : state) {
        // A nonzero exit status, including one caused by a missing ffmpeg program, marks the run
        // as failed.
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("the ffmpeg program did not run");
    }
}

void BM_EngineWavWriter(benchmark::State& state)
{
    const QString input = QString::fromStdString(g_mp3);
    const QString dest = QString::fromStdString(g_folder) + "/engine/";
    QDir().mkpath(dest);
    TMORVEX_AUDIOVIDEO_API_AudioFileTags tags;
    for (auto _ : state) {
        bool cancel = false;
        // cancel starts false on each iteration, and a false result marks the run as failed.
        if (!MORVEX_AUDIOVIDEO_API_ConvertFile(input, input, dest, true, 0, nullptr, false, tags, cancel))
            state.SkipWithError("the conversion failed");
        // The output is deleted outside the timing, so each conversion writes a new file and the
        // deletion is not counted.
        state.PauseTiming();
        QFile::remove(dest + "five_minutes.wav");
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen and dummy drivers let the program run without a display or a sound device, unless
    // the caller has already set other drivers.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    char folder[] = "/tmp/morvex_convert_bench_XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    g_folder = folder;
    g_mp3 = g_folder + "/five_minutes.mp3";
    const uint64_t frames = 44100ull * 300;
    auto music = [](uint64_t f, uint32_t c) {
        const double t = double(f) / 44100;
        return 0.3 * std::sin(2 * M_PI * (220 + 30 * c) * t)
               + 0.2 * std::sin(2 * M_PI * 1375 * t * (1 + 0.1 * std::sin(t)));
    };
    std::printf("Making the 5-minute MP3 ...\n");
    if (!morvex::test::WriteEncoded(g_mp3, "libmp3lame", 44100, 2, frames, music)) {
        std::fprintf(stderr, "no MP3 encoder\n");
        return 1;
    }

    // Set-up order: program location, a silent UI for any messages, defaults, the BASS engine
    // registered and selected as engine 1, the plug-in scan, then loading.
    SetProgramLocation(QString::fromStdString(g_folder), QStringLiteral("morvex4"));
    ScopedUiService silent(std::make_unique<SilentUi>());
    SetAudioAPIDefaults();
    RegisterBassEngine();
    MORVEX_AUDIOVIDEO_API_ScanPlugins();
    SelectAudioEngine(1);
    MORVEX_AUDIOVIDEO_API_LoadAudioAPI();
    // A single WAV Writer entry with the extension .wav and 16 as its last field, for the 16-bit
    // output.
    ParseEncoderLines({EncoderLine({"WAV Writer", "%outputfile%", ".wav", "16"})});

    benchmark::RegisterBenchmark("convert_mp3_to_wav/ffmpeg_program", BM_FfmpegProgram)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
    benchmark::RegisterBenchmark("convert_mp3_to_wav/engine_wav_writer", BM_EngineWavWriter)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
    benchmark::Initialize(&argc, argv);
    morvex::bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const std::string ffmpeg = "convert_mp3_to_wav/ffmpeg_program/iterations:3/real_time";
    const std::string engine = "convert_mp3_to_wav/engine_wav_writer/iterations:3/real_time";
    if (reporter.times.count(ffmpeg) && reporter.times.count(engine)) {
        std::printf("ffmpeg program   : %.1f ms\n", reporter.times[ffmpeg]);
        std::printf("engine conversion: %.1f ms\n", reporter.times[engine]);
        // Engine time over ffmpeg time; 1200 ms against 1000 ms gives 1.2, which is the limit.
        std::printf("RATIO convert engine / ffmpeg program = %.3f (limit 1.20)\n",
                    reporter.times[engine] / reporter.times[ffmpeg]);
    }
    // The audio API is freed before the folder holding the MP3 is removed.
    MORVEX_AUDIOVIDEO_API_FreeAudioAPI();
    QDir(QString::fromStdString(g_folder)).removeRecursively();
    return 0;
}
