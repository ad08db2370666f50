// A 100,000-entry media library: loading its file (records read, duplicates checked, every
// grid row filled), saving it, and sorting the grid by a column.
#include "core/program_paths.h"
#include "core/settings_store.h"
#include "library/library_columns.h"
#include "library/library_file.h"
#include "library/library_store.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace morvex;

namespace {

constexpr int kEntries = 100000;

std::vector<TLibraryForSongsItem> LibraryItems()
{
    std::vector<TLibraryForSongsItem> items;
    items.reserve(kEntries);
    for (int i = 0; i < kEntries; ++i) {
        TLibraryForSongsItem item;
        const int artist = (i * 7919) % 2000;
        item.ArtistName = QStringLiteral("Artist %1").arg(artist);
        item.AlbumName = QStringLiteral("Album %1").arg(i / 12);
        item.TitleName = QStringLiteral("Song number %1").arg(i);
        item.TitleAlbumGenre = QStringLiteral("Rock");
        item.TitleAlbumYear = QString::number(1960 + i % 60);
        item.TitleCDIndex = i % 12 + 1;
        item.FilePlaybackLength = 120 + i % 300;
        item.FileSize = 3000000 + i;
        item.FileDate = 1600000000 + i;
        item.FullPathAndFilename =
            QStringLiteral("/home/user/music/Artist %1/Album %2/%3 - Song number %4.mp3").arg(artist).arg(i / 12).arg(i % 12).arg(i);
        items.push_back(std::move(item));
    }
    return items;
}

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
        library.setupColumns();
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
    state.counters["items"] = f.library.count();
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
    const int column = f.library.columnOf(idLib_ArtistName);
    for (auto _ : state)
        f.library.sortByColumn(column);
}
BENCHMARK(BM_LibrarySortByArtist100k)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
