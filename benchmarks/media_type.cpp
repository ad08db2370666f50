// Media-type detection runs for every file added to the playlist (a folder of thousands of
// files at once), against a table of built-in, add-on and input plug-in rows.
#include "engine/audio_api_defaults.h"
#include "engine/audio_engine_interface.h"
#include "engine/media_type.h"
#include "engine/supported_file_types.h"

#include <benchmark/benchmark.h>

namespace {
void FillTable()
{
    morvex::SetAudioAPIDefaults();
    morvex::RegisterBuiltInStreamTypes();
    for (int i = 0; i < 40; ++i)
        morvex::AddSupportedFileType(".ad" + QString::number(i), morvex::MORVEX_AUDIOVIDEO_API_mtStream, "libbass_x.so",
                                     "1.0.0.0", "Add-on format (*.ad" + QString::number(i) + ")");
    morvex::RegisterModuleTypes();
    morvex::AddSupportedFileType(".zip", morvex::MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES, "libvxinput_zip.so",
                                 "1", "Zip (*.zip)");
}
} // namespace

static void BM_GetMediaFileType(benchmark::State& state)
{
    FillTable();
    const QString names[] = {"/home/user/Music/Artist/Album/01 - Track.ogg", "/home/user/Music/song.ad39",
                             "/home/user/Music/tune.umx", "/home/user/Music/cover.jpg",
                             "/home/user/Music/pack.zip/inner/track.mp3"};
    for (auto _ : state)
        for (const QString& name : names)
            benchmark::DoNotOptimize(morvex::GetMediaFileType(name));
    state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_GetMediaFileType);

BENCHMARK_MAIN();
