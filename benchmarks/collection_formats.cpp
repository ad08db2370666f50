// The formats of a music collection, with the shipped add-ons beside the program, each printed
// as a ratio at the end:
//  1. decoding a 10-minute 44.1 kHz (Opus: 48 kHz) stereo file of each add-on format through the
//     layer's decoding channel, against FFmpeg's own decode of the same file (limit 1.1);
//  2. adding a folder of 2000 FLAC files beside a folder of 2000 MP3 files: the rows appearing,
//     and the rows with their tags and lengths read in the background (limit 1.1 for both).
#include "benchmarks/support/decode_timing.h"
#include "benchmarks/support/recording_reporter.h"
#include "core/program_paths.h"
#include "engine/audio_api_defaults.h"
#include "engine/audio_engine_interface.h"
#include "engine/bass_engine.h"
#include "engine/bass_engine_file_tags.h"
#include "engine/bass_engine_scan.h"
#include "platform/bass/bass.h"
#include "playlist/playlist_adding.h"
#include "playlist/playlist_tag_reader.h"
#include "tests/platform/bass/audio_fixtures.h"
#include "tests/playlist/tagged_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

extern "C" {
#include <libavutil/log.h>
}

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Files per folder; the add-folder benchmarks also expect exactly this many rows.
constexpr int kFolderFiles = 2000;

// One format under test: name labels its benchmarks, file is its name inside the work folder,
// encoder is the FFmpeg encoder that writes it, and main fills in path.
struct Format {
    const char* name;
    const char* file;
    const char* encoder;
    uint32_t rate;
    std::string path;
};

// AAC and ALAC both use .m4a, so the ALAC file gets a distinct name; Opus is written at 48 kHz.
std::vector<Format> g_formats = {
    {"flac", "ten.flac", "flac", 44100, {}},      {"opus", "ten.opus", "libopus", 48000, {}},
    {"aac", "ten.m4a", "aac", 44100, {}},         {"alac", "ten alac.m4a", "alac", 44100, {}},
    {"wma", "ten.wma", "wmav2", 44100, {}},       {"wavpack", "ten.wv", "wavpack", 44100, {}},
    {"aiff", "ten.aiff", "pcm_s16be", 44100, {}},
};

// The test signal as a function of the sample rate, so t stays in seconds at both 44.1 and 48 kHz.
morvex::test::SampleFunction Music(uint32_t rate)
{
    return [rate](uint64_t f, uint32_t c) {
        const double t = double(f) / rate;
        return 0.3 * std::sin(2 * M_PI * (220 + 30 * c) * t)
               + 0.2 * std::sin(2 * M_PI * 1375 * t * (1 + 0.1 * std::sin(t)));
    };
}

void BM_Decode(benchmark::State& state, bool layer, const std::string* path)
{
    for (auto _ : state) {
        const int64_t frames = layer ? morvex::bench::LayerDecode(*path) : morvex::bench::FfmpegDecode(*path);
        // A decode that yields no frames marks the run as failed instead of timing nothing.
        if (frames <= 0)
            state.SkipWithError("the file did not decode");
        benchmark::DoNotOptimize(frames);
    }
}

// A folder of `count` copies of one tagged one-second file.
QString MakeFolder(const QString& parent, const char* kind, const char* encoder, uint32_t rate)
{
    const QString folder = parent + u'/' + kind;
    QDir().mkpath(folder);
    const QString first = folder + QStringLiteral("/Artist 0 - Song 0.") + kind;
    // The first file is one second long (rate frames) and carries one set of tags; any failure
    // returns an empty string, which main checks.
    if (!morvex::test::WriteEncoded(first.toStdString(), encoder, rate, 2, rate, Music(rate))
        || !morvex::test::WriteTags(first, {"Artist", "Song", "Album", "2020", "Rock", "1"}))
        return {};
    // The other 1999 files are byte copies of the first, and %1 appears twice so artist and song
    // share i. QFile::copy fails if the target already exists, so a leftover file also fails the
    // folder.
    for (int i = 1; i < kFolderFiles; ++i)
        if (!QFile::copy(first, folder + QStringLiteral("/Artist %1 - Song %1.").arg(i) + kind))
            return {};
    return folder;
}

void BM_AddFolder(benchmark::State& state, const QString* folder)
{
    for (auto _ : state) {
        // A fresh list each iteration, so every run adds all the files to an empty list.
        morvex::PlaylistModel list;
        morvex::AddDroppedFiles(list, {*folder});
        if (list.Count() != kFolderFiles)
            state.SkipWithError("not every file was added");
        benchmark::DoNotOptimize(list.Count());
    }
    // Reports files per second beside the time.
    state.SetItemsProcessed(state.iterations() * kFolderFiles);
}

void BM_AddFolderAndReadTags(benchmark::State& state, const QString* folder)
{
    for (auto _ : state) {
        morvex::PlaylistModel list;
        morvex::AddDroppedFiles(list, {*folder});
        morvex::PlaylistTagReader reader(list);
        // Every row is requested, then events are pumped until none is pending; the short sleep
        // keeps the loop from spinning a core while the tags are read.
        for (int row = 0; row < list.Count(); ++row)
            reader.Request(row);
        while (reader.Pending() > 0) {
            QCoreApplication::processEvents();
            QThread::usleep(200);
        }
        // The last row must have its tags read and a length of 1, the files' one second.
        if (list.Count() != kFolderFiles || !list.Item(kFolderFiles - 1).TagsRead
            || list.Item(kFolderFiles - 1).FilePlaybackLength != 1)
            state.SkipWithError("tags or lengths were not read");
    }
    state.SetItemsProcessed(state.iterations() * kFolderFiles);
}

} // namespace

int main(int argc, char** argv)
{
    // The application object provides the event loop that the tag benchmark pumps.
    QCoreApplication app(argc, argv);
    av_log_set_level(AV_LOG_ERROR);
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    // The player's folder: the shipped add-ons, scanned and loaded as at the program's start.
    const QDir built(QStringLiteral(MORVEX_ADDON_FOLDER));
    // Only the add-on libraries are copied into the work folder, which SetProgramLocation then
    // makes the program's folder for the scan.
    for (const QString& name : built.entryList({QStringLiteral("libbass*.so")}, QDir::Files))
        QFile::copy(built.filePath(name), work.filePath(name));
    morvex::SetProgramLocation(work.path(), QStringLiteral("morvex4"));
    morvex::SetAudioAPIDefaults();
    morvex::BASSAPI_ScanPlugins();
    // BASS is started before the add-ons are loaded; an add-on that fails to load is reported and
    // the run goes on.
    BASS_Init(0, 44100, 0, nullptr, nullptr);
    for (const QString& name : morvex::ListAddOnFiles())
        if (!BASS_PluginLoad(QFile::encodeName(name).constData(), 0))
            std::fprintf(stderr, "add-on %s did not load\n", qPrintable(name));
    // Points the engine interface's tag and length calls at the BASS implementations.
    morvex::MORVEX_AUDIOVIDEO_API_ReadFileTags = &morvex::BASSAPI_ReadFileTags;
    morvex::MORVEX_AUDIOVIDEO_API_GetFileLength = &morvex::BASSAPI_GetFileLength;

    std::printf("Making the 10-minute files ...\n");
    for (Format& format : g_formats) {
        format.path = QFile::encodeName(work.filePath(QString::fromUtf8(format.file))).toStdString();
        // 600 seconds of stereo at the format's own rate; a missing encoder ends the program.
        if (!morvex::test::WriteEncoded(format.path, format.encoder, format.rate, 2, uint64_t(format.rate) * 600,
                                        Music(format.rate))) {
            std::fprintf(stderr, "no %s encoder\n", format.encoder);
            return 1;
        }
        morvex::bench::FfmpegDecode(format.path); // into the page cache before either is timed
        const std::string name = format.name;
        // The registrations keep &format.path, and g_formats is never resized afterwards, so those
        // pointers stay valid.
        benchmark::RegisterBenchmark(("decode/ffmpeg/" + name).c_str(), BM_Decode, false, &format.path)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark(("decode/addon/" + name).c_str(), BM_Decode, true, &format.path)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    std::printf("Making the folders of %d files ...\n", kFolderFiles);
    // Static, so the addresses passed to the registrations below refer to objects that live until
    // the program ends.
    static const QString mp3 = MakeFolder(work.path(), "mp3", "libmp3lame", 44100);
    static const QString flac = MakeFolder(work.path(), "flac", "flac", 44100);
    if (mp3.isEmpty() || flac.isEmpty())
        return 1;
    for (const auto& [name, folder] : {std::pair{"mp3", &mp3}, std::pair{"flac", &flac}}) {
        benchmark::RegisterBenchmark((std::string("add_folder/") + name).c_str(), BM_AddFolder, folder)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string("add_folder_with_tags/") + name).c_str(), BM_AddFolderAndReadTags,
                                     folder)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(3);
    }

    benchmark::Initialize(&argc, argv);
    morvex::bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Decoding runs on this thread: its CPU time, which other work on the machine leaves alone.
    // The tags are read on a worker thread: wall-clock time.
    auto ratio = [&](const std::string& label, const std::map<std::string, double>& times, const std::string& a,
                     const std::string& b, double limit) {
        if (times.count(a) && times.count(b))
            std::printf("RATIO %-36s = %.3f (limit %.2f)\n", label.c_str(), times.at(a) / times.at(b), limit);
    };
    for (const Format& format : g_formats) {
        const std::string name = format.name;
        ratio("decode " + name + " add-on / ffmpeg", reporter.cpuTimes, "decode/addon/" + name + "/iterations:3",
              "decode/ffmpeg/" + name + "/iterations:3", 1.1);
    }
    // UseRealTime adds /real_time to the names; the plain add-folder runs have no fixed
    // iterations, so their names carry no /iterations part.
    ratio("add folder flac / mp3", reporter.times, "add_folder/flac/real_time", "add_folder/mp3/real_time", 1.1);
    ratio("add folder with tags flac / mp3", reporter.times, "add_folder_with_tags/flac/iterations:3/real_time",
          "add_folder_with_tags/mp3/iterations:3/real_time", 1.1);
    // BASS is freed before its add-ons, and the program location is cleared before the work folder
    // is deleted on return.
    BASS_Free();
    BASS_PluginFree(0);
    morvex::SetProgramLocation({}, {});
    return 0;
}
