// One tick of the main window's 400 ms timer with the built-in skin's control table: a stopped
// player (nothing changes but the glyph animation and the scrolling welcome texts) and a playing
// one whose time changes every tick. No engine is loaded, so the engine's share is left out:
// this is the display work the tick itself costs.
#include "benchmarks/support/qt_benchmark_main.h"
#include "core/ini_file.h"
#include "core/settings_records.h"
#include "core/settings_store.h"
#include "engine/audio_engine_interface.h"
#include "skin/default_skin_files.h"
#include "skin/player_display_state.h"
#include "skin/skin_control_sets.h"
#include "skin/skin_control_table.h"
#include "skin/skin_description_file.h"
#include "skin/skin_loader.h"
#include "skin/skin_window_operations.h"
#include "windows/deck_timer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace morvex;

int g_repaints = 0;

void Setup()
{
    static const bool done = [] {
        SetDefaultSettings(); // the welcome texts scroll from right to left
        FillDefaultSkinControls();
        ReadSkinParameters(IniFile::FromBytes(EmbeddedDefaultSkinFile(QStringLiteral("morvexskin"))));
        BuildFormControlSets();
        SkinLoaded = true;
        SkinControlTable[DeckForm_SongArtistWindow].Hint = SkinWelcomeText();
        SkinControlTable[DeckForm_SongTitleWindow].Hint = SkinWelcomeText();
        SkinRepaintCallbacks().invalidateControlArea = [](int) { ++g_repaints; };
        MORVEX_AUDIOVIDEO_API_Length = 7200;
        return true;
    }();
    (void)done;
}

void BM_TickStopped(benchmark::State& state)
{
    Setup();
    PlayerStoppedFlag = true;
    g_repaints = 0;
    for (auto _ : state)
        MORVEX_TimerTimer();
    state.counters["repaints/tick"] = benchmark::Counter(double(g_repaints) / double(state.iterations()));
}
BENCHMARK(BM_TickStopped);

void BM_TickPlaying(benchmark::State& state)
{
    Setup();
    PlayerStoppedFlag = false;
    FileTypeGlyphCode = 10;
    g_repaints = 0;
    int64_t second = 0;
    for (auto _ : state) {
        ++second;
        MORVEX_AUDIOVIDEO_API_PositionMinutes = int32_t(second / 60 % 120);
        MORVEX_AUDIOVIDEO_API_PositionSeconds = int32_t(second % 60);
        MORVEX_TimerTimer();
    }
    state.counters["repaints/tick"] = benchmark::Counter(double(g_repaints) / double(state.iterations()));
}
BENCHMARK(BM_TickPlaying);

} // namespace

int main(int argc, char** argv)
{
    return morvex::RunQtBenchmarks(argc, argv);
}
