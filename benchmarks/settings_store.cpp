// Loading and saving the settings file: the first show of the main window loads it (twice, with
// the skin loader), and closing the player saves it.
#include "core/program_paths.h"
#include "core/settings_store.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_LoadSettingsFile(benchmark::State& state)
{
    QTemporaryDir dir;
    morvex::SetProgramLocation(dir.path(), "morvex4");
    morvex::SetDefaultSettings();
    morvex::SaveDefaultSettingsFile();
    for (auto _ : state)
        morvex::LoadDefaultSettingsFile();
    morvex::SetProgramLocation(QString(), QString());
}
BENCHMARK(BM_LoadSettingsFile);

static void BM_SaveChangedSettingsFile(benchmark::State& state)
{
    QTemporaryDir dir;
    morvex::SetProgramLocation(dir.path(), "morvex4");
    morvex::SetDefaultSettings();
    int round = 0;
    for (auto _ : state) {
        morvex::Options_DeckLeft.Value = ++round; // a changed value makes the save write the file
        morvex::SaveDefaultSettingsFile();
    }
    morvex::SetProgramLocation(QString(), QString());
}
BENCHMARK(BM_SaveChangedSettingsFile);

BENCHMARK_MAIN();
