// Reading and writing a settings-sized ini file: the player does both at every start and exit.
#include "core/ini_file.h"

#include <benchmark/benchmark.h>

namespace {
QByteArray settingsText()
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
    const QByteArray text = settingsText();
    for (auto _ : state) {
        auto ini = morvex::IniFile::fromBytes(text);
        int sum = 0;
        for (int i = 0; i < 100; ++i)
            sum += ini.readInteger("settings", "options_key" + QString::number(i), 0);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_IniParseAndRead);

static void BM_IniWriteAll(benchmark::State& state)
{
    auto ini = morvex::IniFile::fromBytes(settingsText());
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < 100; ++i)
            ini.writeInteger("Settings", "Options_Key" + QString::number(i), i + round);
        benchmark::DoNotOptimize(ini.toBytes());
    }
}
BENCHMARK(BM_IniWriteAll);

BENCHMARK_MAIN();
