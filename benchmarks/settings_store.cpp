// Loading and saving the settings file: the first show of the main window loads it (twice, with
// the skin loader), and closing the player saves it. The file is read at the first load of a run
// (the defaults set, then the splash switch or the options read); later loads read the records
// from the ini already in memory.
#include "benchmarks/support/silent_ui.h"
#include "core/program_paths.h"
#include "core/settings_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_FirstLoadOfARun(benchmark::State& state)
{
    QTemporaryDir dir;
    morvex::SetProgramLocation(dir.path(), "morvex4");
    morvex::SetDefaultSettings();
    morvex::SaveDefaultSettingsFile();
    for (auto _ : state) {
        morvex::SetDefaultSettings();
        morvex::LoadDefaultSettingsFile();
    }
    morvex::SetProgramLocation(QString(), QString());
}
BENCHMARK(BM_FirstLoadOfARun);

static void BM_LaterLoad(benchmark::State& state)
{
    QTemporaryDir dir;
    morvex::SetProgramLocation(dir.path(), "morvex4");
    morvex::SetDefaultSettings();
    morvex::SaveDefaultSettingsFile();
    for (auto _ : state)
        morvex::LoadDefaultSettingsFile();
    morvex::SetProgramLocation(QString(), QString());
}
BENCHMARK(BM_LaterLoad);

// A start on a damaged file of the given size in MiB (a hole after the section header, as a
// crash leaves it): the size is seen before anything is read, so the cost does not grow with it.
static void BM_FirstLoadOfADamagedFile(benchmark::State& state)
{
    QTemporaryDir dir;
    morvex::SetProgramLocation(dir.path(), "morvex4");
    morvex::ScopedUiService silent(std::make_unique<morvex::SilentUi>()); // the report of each load
    {
        QFile file(dir.filePath("morvex4.ini"));
        if (!file.open(QIODevice::WriteOnly) || file.write("[Settings]\n") < 0 || !file.resize(state.range(0) << 20))
            state.SkipWithError("cannot make the file");
    }
    for (auto _ : state) {
        morvex::SetDefaultSettings();
        morvex::LoadDefaultSettingsFile();
        state.PauseTiming();
        for (const QString& copy : QDir(dir.path()).entryList({"*.damaged*"}))
            QFile::remove(dir.filePath(copy));
        state.ResumeTiming();
    }
    morvex::SetProgramLocation(QString(), QString());
}
BENCHMARK(BM_FirstLoadOfADamagedFile)->Arg(100)->Arg(2048)->Iterations(20)->Unit(benchmark::kMicrosecond);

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
