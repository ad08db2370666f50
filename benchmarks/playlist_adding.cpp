// Adding a folder of 10,000 files to the playlist (rows shown at once, tags not yet read), and
// reading their tags in the background: the longest single stretch the interface thread spends
// handling results is reported as max_stall_ms.
#include "engine/audio_api_defaults.h"
#include "engine/audio_engine_interface.h"
#include "engine/bass_engine.h"
#include "engine/bass_engine_file_tags.h"
#include "engine/supported_file_types.h"
#include "platform/bass/bass.h"
#include "playlist/playlist_adding.h"
#include "playlist/playlist_tag_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

constexpr int kFiles = 10000;

// A 10 ms stereo WAV of silence.
QByteArray TinyWav()
{
    // 441 frames are 10 ms at 44100 Hz, and each frame takes 4 bytes (2 channels × 16 bits), so
    // the data chunk holds 1764 bytes.
    const uint32_t frames = 441, bytes = frames * 4;
    QByteArray wav;
    // Appends little-endian, as the WAV header needs; 44100 becomes the bytes 44 AC 00 00.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            wav.append(char((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        wav.append(char(v & 0xff));
        wav.append(char(v >> 8));
    };
    wav.append("RIFF");
    // The RIFF size counts everything after this field: "WAVE" (4) plus the 24-byte fmt chunk plus
    // the 8-byte data header make 36, then the samples.
    u32(36 + bytes);
    wav.append("WAVEfmt ");
    // A 16-byte fmt chunk: PCM format 1, 2 channels, 44100 Hz, a byte rate of 176400, block align
    // 4 and 16 bits per sample.
    u32(16);
    u16(1);
    u16(2);
    u32(44100);
    u32(44100 * 4);
    u16(4);
    u16(16);
    wav.append("data");
    u32(bytes);
    wav.append(QByteArray(int(bytes), '\0'));
    return wav;
}

// The folder of generated files, made once for every benchmark.
const QString& MusicFolder()
{
    // Static, so the folder outlives every benchmark and is written once per process.
    static QTemporaryDir dir;
    // Runs once. If any file fails to open, writing stops and the path stays empty.
    static const bool made = [] {
        const QByteArray wav = TinyWav();
        for (int i = 0; i < kFiles; ++i) {
            // The index in the name keeps all 10,000 names distinct.
            QFile file(dir.filePath(QStringLiteral("Artist %1 - Song %1.wav").arg(i)));
            if (!file.open(QIODevice::WriteOnly))
                return false;
            file.write(wav);
        }
        return true;
    }();
    static const QString path = made ? dir.path() : QString();
    return path;
}

void PrepareEngine()
{
    // Keeps the engine setup to one pass, however many benchmarks call this.
    static bool ready = false;
    if (ready)
        return;
    morvex::SetAudioAPIDefaults();
    morvex::RegisterBuiltInStreamTypes();
    BASS_Init(0, 44100, 0, nullptr, nullptr); // the layer's silent device
    // Points the engine's tag and length hooks at the BASS implementations before any list is
    // built.
    morvex::MORVEX_AUDIOVIDEO_API_ReadFileTags = &morvex::BASSAPI_ReadFileTags;
    morvex::MORVEX_AUDIOVIDEO_API_GetFileLength = &morvex::BASSAPI_GetFileLength;
    ready = true;
}

} // namespace

static void BM_AddFolderOf10000Files(benchmark::State& state)
{
    PrepareEngine();
    // An empty path means the files could not be written.
    if (MusicFolder().isEmpty()) {
        state.SkipWithError("cannot write the files");
        return;
    }
    // A new model each iteration, so every timing covers adding all rows to an empty list.
    for (auto _ : state) {
        morvex::PlaylistModel list;
        morvex::AddDroppedFiles(list, {MusicFolder()});
        if (list.Count() != kFiles)
            state.SkipWithError("not every file was added");
        benchmark::DoNotOptimize(list.Count());
    }
    // Items are iterations × 10,000, so the report shows files per second.
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_AddFolderOf10000Files)->Unit(benchmark::kMillisecond);

static void BM_BackgroundTagReadOf10000Rows(benchmark::State& state)
{
    PrepareEngine();
    // Both are maxima taken over all iterations.
    double maxStallMs = 0, requestMs = 0;
    for (auto _ : state) {
        morvex::PlaylistModel list;
        morvex::AddDroppedFiles(list, {MusicFolder()});
        morvex::PlaylistTagReader reader(list);
        QElapsedTimer timer;
        timer.start();
        // Times only the queuing of every row, reported as request_all_ms.
        for (int row = 0; row < list.Count(); ++row)
            reader.Request(row);
        requestMs = std::max(requestMs, timer.nsecsElapsed() / 1e6);
        // Each processEvents call is timed on its own, and the longest one is the stall. The sleep
        // lets the background reading move on between calls.
        while (reader.Pending() > 0) {
            timer.restart();
            QCoreApplication::processEvents();
            maxStallMs = std::max(maxStallMs, timer.nsecsElapsed() / 1e6);
            QThread::usleep(200); // the rest of an interface thread's work
        }
        // Checks the last row as the sign that reading reached the end.
        if (list.Count() != kFiles || !list.Item(kFiles - 1).TagsRead)
            state.SkipWithError("tags were not read");
    }
    state.counters["max_stall_ms"] = maxStallMs;
    state.counters["request_all_ms"] = requestMs;
    state.SetItemsProcessed(state.iterations() * kFiles);
}
// One iteration, because each one reads the tags of all 10,000 files.
BENCHMARK(BM_BackgroundTagReadOf10000Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    // processEvents in the tag benchmark needs the application object to exist before any
    // benchmark runs.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
