// A 100,000-entry media library: loading its file (records read, duplicates checked, every
// grid row filled), saving it, and sorting the grid by a column.
#include "core/program_paths.h"
#include "core/settings_store.h"
#include "library/library_columns.h"
#include "library/library_file.h"
#include "library/library_store.h"

#include "benchmarks/library_items.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace morvex;

namespace {

// A program folder holding the library file, and the library loaded from it.
struct Fixture {
    QTemporaryDir dir;
    LibraryModel library;
    Fixture()
    {
        SetProgramLocation(dir.path(), QStringLiteral("morvex4"));
        SetDefaultSettings();
        SetLibraryColumnTitles();
        Options_Lib_ColumnsOrderString.Value = DefaultLibraryColumnOrder();
        QFile file(LibraryFileName());
        file.open(QIODevice::WriteOnly);
        file.write(WriteLibraryRecords(LibraryItems()));
        file.close();
        library.SetupColumns();
        LoadLibraryFile(library, LibraryFileName());
    }
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

} // namespace

static void BM_LibraryLoad100k(benchmark::State& state)
{
    Fixture& f = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadLibraryFile(f.library, LibraryFileName()));
    state.counters["items"] = f.library.Count();
}
BENCHMARK(BM_LibraryLoad100k)->Unit(benchmark::kMillisecond);

static void BM_LibrarySave100k(benchmark::State& state)
{
    Fixture& f = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveLibraryFile(f.library, LibraryFileName()));
}
BENCHMARK(BM_LibrarySave100k)->Unit(benchmark::kMillisecond);

static void BM_LibrarySortByArtist100k(benchmark::State& state)
{
    Fixture& f = Shared();
    const int column = f.library.ColumnOf(idLib_ArtistName);
    for (auto _ : state)
        f.library.SortByColumn(column);
}
BENCHMARK(BM_LibrarySortByArtist100k)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
