// Reading and writing a settings-sized ini file: the player does both at every start and exit.
// Reading a long text costs time in proportion to its length, in long lines as in many lines.
#include "core/ini_file.h"

#include <benchmark/benchmark.h>

namespace {
QByteArray SettingsText()
{
    QByteArray text = "[Settings]\n";
    for (int i = 0; i < 100; ++i)
        text += "Options_Key" + QByteArray::number(i) + "=" + QByteArray::number(i * 37) + "\n";
    text += "\n[PLSearchHistory]\n";
    for (int i = 0; i < 20; ++i)
        text += "Item" + QByteArray::number(i) + "=search text " + QByteArray::number(i) + "\n";
    return text;
}
} // namespace

static void BM_IniParseAndRead(benchmark::State& state)
{
    const QByteArray text = SettingsText();
    for (auto _ : state) {
        auto ini = morvex::IniFile::FromBytes(text);
        int sum = 0;
        for (int i = 0; i < 100; ++i)
            sum += ini.ReadInteger("settings", "options_key" + QString::number(i), 0);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_IniParseAndRead);

static void BM_IniWriteAll(benchmark::State& state)
{
    auto ini = morvex::IniFile::FromBytes(SettingsText());
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < 100; ++i)
            ini.WriteInteger("Settings", "Options_Key" + QString::number(i), i + round);
        benchmark::DoNotOptimize(ini.ToBytes());
    }
}
BENCHMARK(BM_IniWriteAll);

// The settings text with 16 foreign lines of the given length (in a section of their own) read
// and written back with one option changed; the time per byte stays the same as lines grow.
static void BM_IniLongLines(benchmark::State& state)
{
    QByteArray text = SettingsText() + "\n[Notes]\n";
    for (int i = 0; i < 16; ++i)
        text += "Note" + QByteArray::number(i) + "=" + QByteArray(state.range(0), 'n') + "\n";
    for (auto _ : state) {
        auto ini = morvex::IniFile::FromBytes(text);
        int sum = 0;
        for (int i = 0; i < 100; ++i)
            sum += ini.ReadInteger("Settings", "Options_Key" + QString::number(i), 0);
        ini.WriteInteger("Settings", "Options_Key0", sum);
        benchmark::DoNotOptimize(ini.ToBytes());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}
BENCHMARK(BM_IniLongLines)->Arg(1 << 10)->Arg(1 << 15)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

// The settings text followed by the given number of comment lines.
static void BM_IniManyLines(benchmark::State& state)
{
    QByteArray text = SettingsText();
    for (int64_t i = 0; i < state.range(0); ++i)
        text += "; note " + QByteArray::number(i) + "\n";
    for (auto _ : state) {
        auto ini = morvex::IniFile::FromBytes(text);
        benchmark::DoNotOptimize(ini.ReadString("PLSearchHistory", "Item19", QString()));
        benchmark::DoNotOptimize(ini.ToBytes());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}
BENCHMARK(BM_IniManyLines)->Arg(1 << 8)->Arg(1 << 12)->Arg(1 << 16)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
