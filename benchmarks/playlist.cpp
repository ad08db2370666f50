// The playlist at 100,000 entries: loading and saving the playlist file, sorting by title, and
// painting one screen of rows, which must cost the same for a short and a long list.
#include "benchmarks/support/qt_benchmark_main.h"
#include "playlist/playlist_file.h"
#include "playlist/playlist_operations.h"
#include "playlist/playlist_view.h"
#include "skin/skin_text_settings.h"

#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace morvex;

namespace {

constexpr int kLargePlaylist = 100000;

// Rows that look like a real collection: artist, title, album and year tags, sizes and dates.
void FillPlaylist(PlaylistModel& list, int count)
{
    PlaylistUpdate update(list);
    for (int i = 0; i < count; ++i) {
        TPlayListBoxItem item;
        // Unsigned multiplication wraps modulo 2^32, which scatters the values so that titles,
        // lengths and sizes are not in index order; i = 1 gives 2654435761, hence title 427799 and
        // length 361.
        const uint32_t mix = uint32_t(i) * 2654435761u;
        item.FullPathAndFilename = QStringLiteral("/home/user/Music/Artist %1/Album %2/%3 - Track %4.mp3")
                                       .arg(i % 997)
                                       .arg(i % 89)
                                       .arg(i % 20 + 1, 2, 10, QChar(u'0'))
                                       .arg(mix);
        item.ArtistName = QStringLiteral("Artist %1").arg(i % 997);
        item.TitleName = QStringLiteral("Song title %1").arg(mix % 1000003);
        item.AlbumName = QStringLiteral("Album %1").arg(i % 89);
        item.TitleAlbumGenre = QStringLiteral("Rock");
        item.TitleAlbumYear = QStringLiteral("1999");
        item.FilePlaybackLength = int32_t(mix % 600);
        item.FileSize = 3000000 + mix % 9000000;
        item.FileDate = int32_t(mix);
        item.TagsRead = true;
        list.Append(std::move(item));
    }
}

void BM_LoadPlaylistFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("big.VXL");
    {
        PlaylistModel list;
        FillPlaylist(list, kLargePlaylist);
        // The file is written once, from a list that goes out of scope before timing starts, so
        // only loading is measured.
        SavePlaylistFile(list, file);
    }
    PlaylistModel list;
    for (auto _ : state) {
        // Every iteration reloads the same file into the same model.
        LoadPlaylistFile(list, file, true);
        benchmark::DoNotOptimize(list.Count());
    }
}
BENCHMARK(BM_LoadPlaylistFile)->Unit(benchmark::kMillisecond);

void BM_SavePlaylistFile(benchmark::State& state)
{
    QTemporaryDir dir;
    PlaylistModel list;
    FillPlaylist(list, kLargePlaylist);
    for (auto _ : state)
        SavePlaylistFile(list, dir.filePath("big.VXL"));
}
BENCHMARK(BM_SavePlaylistFile)->Unit(benchmark::kMillisecond);

void BM_SortPlaylistByTitle(benchmark::State& state)
{
    PlaylistModel list;
    FillPlaylist(list, kLargePlaylist);
    uint32_t seed = 1;
    for (auto _ : state) {
        // The shuffle runs untimed with a new seed each time, so every sort starts from a mixed
        // order rather than from the list the previous iteration already sorted.
        state.PauseTiming();
        RandomizePlaylist(list, seed++);
        state.ResumeTiming();
        SortPlaylist(list, srSortBySongName);
    }
}
BENCHMARK(BM_SortPlaylistByTitle)->Unit(benchmark::kMillisecond);

// One screen (30 rows) of the list, scrolled to the middle, drawn into an image.
void BM_PaintPlaylistScreen(benchmark::State& state)
{
    // A row height of 16 in a view 30 × 16 pixels tall fits exactly 30 rows.
    PlaylistTextSettings.ItemHeight = 16;
    PlaylistModel list;
    FillPlaylist(list, int(state.range(0)));
    // Starting 15 rows above the middle centres the screen: with 100,000 rows it shows rows 49,985
    // to 50,014, and with 100 rows it shows 35 to 64.
    list.SetTopIndex(list.Count() / 2 - 15);
    PlaylistView view(list);
    view.resize(400, 30 * 16);
    // The image is made once, so the loop times only the drawing.
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        view.render(&image);
}
// The same screen is drawn over 100 and over 100,000 rows, and the two times should match.
BENCHMARK(BM_PaintPlaylistScreen)->Arg(100)->Arg(kLargePlaylist)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return morvex::RunQtBenchmarks(argc, argv);
}
