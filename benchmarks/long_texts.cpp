// Files holding very long texts (damaged or hostile): a playlist and a library whose two rows
// carry a path and a title of the given length among 200 ordinary rows, and a favourites file
// whose two lines carry such an address among ordinary ones. Measured: the load and first paint
// as at start (for the favourites: the Add-URL dialog's show), and a click on a row with its
// repaint. A text of 32 MiB (a line of 10 MiB) is beyond what a record (a line) can hold and
// makes the file damaged; a text at that bound (1 MiB) is loaded, and only the part a row or
// cell can show is laid out, so both should cost about what the ordinary files (length 0) cost.
#include "benchmarks/support/qt_benchmark_main.h"
#include "benchmarks/support/silent_ui.h"
#include "core/length_prefixed_strings.h"
#include "core/program_paths.h"
#include "core/settings_store.h"
#include "core/text_list_file.h"
#include "library/database_form.h"
#include "library/library_columns.h"
#include "library/library_file.h"
#include "library/library_grid_view.h"
#include "library/library_store.h"
#include "playlist/open_url_dialog_form.h"
#include "playlist/playlist_file.h"
#include "playlist/playlist_stream.h"
#include "playlist/playlist_view.h"
#include "playlist/url_favourites.h"
#include "skin/skin_text_settings.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>

using namespace morvex;

namespace {

constexpr int kOrdinaryRows = 200;
constexpr int kLongRows[] = {3, 5};

// A length-prefixed text of any length, also beyond what the player's writer stores.
void AppendRaw(QByteArray& bytes, const QByteArray& text)
{
    char length[4];
    qToLittleEndian<qint32>(qint32(text.size()), length);
    bytes.append(length, 4).append(text);
}

QByteArray LongText(qsizetype length)
{
    return QByteArray(length, 'w');
}

bool IsLongRow(int row)
{
    return row == kLongRows[0] || row == kLongRows[1];
}

// Path, artist, title, album, genre, year, then the fixed fields.
QByteArray PlaylistBytes(qsizetype longLength)
{
    QByteArray bytes;
    for (int row = 0; row < kOrdinaryRows + 2; ++row) {
        const bool long_ = longLength > 0 && IsLongRow(row);
        AppendRaw(bytes,
                  long_ ? "/music/" + LongText(longLength) : "/music/band/song " + QByteArray::number(row) + ".mp3");
        AppendRaw(bytes, "Band");
        AppendRaw(bytes, long_ ? LongText(longLength) : "Song " + QByteArray::number(row));
        for (int i = 0; i < 3; ++i)
            AppendRaw(bytes, "x");
        QByteArray fixed(kPlaylistItemFixedBytes, '\0');
        fixed[kPlaylistItemFixedBytes - 1] = 1; // tags read
        bytes.append(fixed);
    }
    return bytes;
}

// Artist, album, title, genre, year, seven numbers, CDDB id, path.
QByteArray LibraryBytes(qsizetype longLength)
{
    QByteArray bytes;
    for (int row = 0; row < kOrdinaryRows + 2; ++row) {
        const bool long_ = longLength > 0 && IsLongRow(row);
        AppendRaw(bytes, "Band");
        AppendRaw(bytes, "Album");
        AppendRaw(bytes, long_ ? LongText(longLength) : "Song " + QByteArray::number(row));
        AppendRaw(bytes, "Rock");
        AppendRaw(bytes, "1999");
        bytes.append(QByteArray(4 * 4 + 8 + 4 + 1, '\0'));
        AppendRaw(bytes, "");
        AppendRaw(bytes,
                  long_ ? "/music/" + LongText(longLength) : "/music/band/song " + QByteArray::number(row) + ".mp3");
    }
    return bytes;
}

// The favourites file: 50 stations, two with an address of the given length.
QByteArray FavouritesBytes(qsizetype longLength)
{
    QByteArray bytes;
    for (int row = 0; row < 50; ++row) {
        const bool long_ = longLength > 0 && IsLongRow(row);
        bytes += "URLLink=http://" + (long_ ? LongText(longLength) : "radio" + QByteArray::number(row) + ".example/")
                 + ";URLDescription=Station " + QByteArray::number(row) + ";\n";
    }
    return bytes;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

// A damaged file's message is answered at once, as a user clicking OK would.
struct ProgramFolder {
    QTemporaryDir dir;
    ScopedUiService silent{std::make_unique<SilentUi>()};
    ProgramFolder()
    {
        SetProgramLocation(dir.path(), QStringLiteral("morvex4"));
        SetDefaultSettings();
        SetLibraryColumnTitles();
        PlaylistTextSettings.ItemHeight = 16;
    }
};

void Click(QWidget& widget, const QPoint& point)
{
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, point, widget.mapToGlobal(point), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &event);
    }
}

void Render(QWidget& widget)
{
    QImage picture(widget.size(), QImage::Format_RGB32);
    widget.render(&picture);
    benchmark::DoNotOptimize(picture.constBits());
}

void BM_PlaylistLoadAndFirstPaint(benchmark::State& state)
{
    const ProgramFolder folder;
    WriteFile(DefaultPlaylistFileName(), PlaylistBytes(state.range(0)));
    PlaylistModel list;
    PlaylistView view(list);
    view.resize(400, 30 * 16);
    for (auto _ : state) {
        LoadPlaylistFile(list, DefaultPlaylistFileName(), true);
        Render(view);
    }
    state.counters["rows"] = list.Count();
}
BENCHMARK(BM_PlaylistLoadAndFirstPaint)
    ->Arg(0)
    ->Arg(kMaxStoredTextBytes - 16)
    ->Arg(32 << 20)
    ->Unit(benchmark::kMillisecond);

// Clicks go to the long rows and an ordinary one in turn; each is followed by a repaint.
void BM_PlaylistClickAndRepaint(benchmark::State& state)
{
    const ProgramFolder folder;
    WriteFile(DefaultPlaylistFileName(), PlaylistBytes(state.range(0)));
    PlaylistModel list;
    LoadPlaylistFile(list, DefaultPlaylistFileName(), true);
    PlaylistView view(list);
    view.resize(400, 30 * 16);
    const int rows[] = {kLongRows[0], 1, kLongRows[1]};
    int click = 0;
    for (auto _ : state) {
        const int row = rows[click++ % 3];
        Click(view, QPoint(20, row * view.RowHeight() + view.RowHeight() / 2));
        Render(view);
    }
}
BENCHMARK(BM_PlaylistClickAndRepaint)->Arg(0)->Arg(kMaxStoredTextBytes - 16)->Unit(benchmark::kMillisecond);

void BM_LibraryLoadAndFirstPaint(benchmark::State& state)
{
    const ProgramFolder folder;
    WriteFile(LibraryFileName(), LibraryBytes(state.range(0)));
    TMORVEX_DatabaseForm window;
    window.resize(600, 400);
    window.show();
    for (auto _ : state) {
        LoadLibraryFile(window.Library(), LibraryFileName());
        Render(*window.CDDatabaseStringGrid->viewport());
    }
    state.counters["rows"] = window.Library().Count();
}
BENCHMARK(BM_LibraryLoadAndFirstPaint)
    ->Arg(0)
    ->Arg(kMaxStoredTextBytes - 16)
    ->Arg(32 << 20)
    ->Unit(benchmark::kMillisecond);

void BM_LibraryClickAndRepaint(benchmark::State& state)
{
    const ProgramFolder folder;
    WriteFile(LibraryFileName(), LibraryBytes(state.range(0)));
    TMORVEX_DatabaseForm window;
    window.resize(600, 400);
    window.show();
    LoadLibraryFile(window.Library(), LibraryFileName());
    LibraryGridView& grid = *window.CDDatabaseStringGrid;
    const int rows[] = {kLongRows[0], 1, kLongRows[1]};
    int click = 0;
    for (auto _ : state) {
        grid.selectRow(rows[click++ % 3]);
        Render(*grid.viewport());
    }
}
BENCHMARK(BM_LibraryClickAndRepaint)->Arg(0)->Arg(kMaxStoredTextBytes - 16)->Unit(benchmark::kMillisecond);

// The show reads the file, the hide writes it: a damaged file is written back and its kept
// copies removed between the measured shows.
void BM_FavouritesShowAndFirstPaint(benchmark::State& state)
{
    const ProgramFolder folder;
    const QByteArray bytes = FavouritesBytes(state.range(0));
    WriteFile(URLFavouritesFileName(), bytes);
    TOpenURLDialogForm dialog;
    for (auto _ : state) {
        dialog.show();
        Render(*dialog.FavouriteURLsStringGrid->viewport());
        state.PauseTiming();
        dialog.hide();
        WriteFile(URLFavouritesFileName(), bytes);
        QDir programFolder(folder.dir.path());
        for (const QString& kept : programFolder.entryList({URLFavouritesFile + QStringLiteral(".damaged*")}))
            programFolder.remove(kept);
        state.ResumeTiming();
    }
    state.counters["favourites"] = URLFavourites.count;
}
BENCHMARK(BM_FavouritesShowAndFirstPaint)
    ->Arg(0)
    ->Arg(kMaxListLineBytes - 64)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond);

void BM_FavouritesClickAndRepaint(benchmark::State& state)
{
    const ProgramFolder folder;
    WriteFile(URLFavouritesFileName(), FavouritesBytes(state.range(0)));
    TOpenURLDialogForm dialog;
    dialog.show();
    StringGrid& grid = *dialog.FavouriteURLsStringGrid;
    const int rows[] = {kLongRows[0], 1, kLongRows[1]};
    int click = 0;
    for (auto _ : state) {
        grid.selectRow(rows[click++ % 3]);
        Render(*grid.viewport());
    }
}
BENCHMARK(BM_FavouritesClickAndRepaint)->Arg(0)->Arg(kMaxListLineBytes - 64)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return morvex::RunQtBenchmarks(argc, argv);
}
