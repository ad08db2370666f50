// The media library window over a 100,000-entry library: loading into the grid while it is on
// screen, sorting from the header, removing a row (every later Index cell renumbered) and
// scrolling, each with the grid repainted. The view draws only the rows in sight, so these
// should cost little more than the library's own work (bench_library).
#include "benchmarks/support/qt_benchmark_main.h"
#include "core/program_paths.h"
#include "core/settings_store.h"
#include "library/database_form.h"
#include "library/library_columns.h"
#include "library/library_file.h"
#include "library/library_grid_view.h"
#include "library/library_store.h"

#include "benchmarks/library_items.h"

#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace morvex;

namespace {

// The library file of 100,000 entries in a program folder, and the window shown on it.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<TMORVEX_DatabaseForm> window;
    Fixture()
    {
        SetProgramLocation(dir.path(), QStringLiteral("morvex4"));
        SetDefaultSettings();
        SetLibraryColumnTitles();
        QFile file(LibraryFileName());
        file.open(QIODevice::WriteOnly);
        file.write(WriteLibraryRecords(LibraryItems()));
        file.close();
        window = std::make_unique<TMORVEX_DatabaseForm>();
        window->resize(600, 400);
        window->show();
        Repaint();
    }
    // Draws the grid as the screen would show it (the offscreen platform paints nothing itself).
    void Repaint()
    {
        QWidget& viewport = *window->CDDatabaseStringGrid->viewport();
        QImage picture(viewport.size(), QImage::Format_RGB32);
        viewport.render(&picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
    LibraryModel& Library() { return window->Library(); }
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

} // namespace

static void BM_LibraryWindowLoad100k(benchmark::State& state)
{
    Fixture& f = Shared();
    for (auto _ : state) {
        LoadLibraryFile(f.Library(), LibraryFileName());
        f.Repaint();
    }
    state.counters["rows"] = f.window->CDDatabaseStringGrid->model()->rowCount();
}
BENCHMARK(BM_LibraryWindowLoad100k)->Unit(benchmark::kMillisecond);

static void BM_LibraryWindowHeaderSort100k(benchmark::State& state)
{
    Fixture& f = Shared();
    const int column = f.Library().ColumnOf(idLib_TitleName);
    for (auto _ : state) {
        f.window->CDDatabaseStringGridHeaderClick(true, column);
        f.Repaint();
    }
}
BENCHMARK(BM_LibraryWindowHeaderSort100k)->Unit(benchmark::kMillisecond);

static void BM_LibraryWindowRemoveFirstRow100k(benchmark::State& state)
{
    Fixture& f = Shared();
    for (auto _ : state) {
        f.Library().RemoveRow(1);
        f.Repaint();
    }
}
BENCHMARK(BM_LibraryWindowRemoveFirstRow100k)->Unit(benchmark::kMillisecond)->Iterations(20);

static void BM_LibraryWindowScrollAndPaint100k(benchmark::State& state)
{
    Fixture& f = Shared();
    QScrollBar& bar = *f.window->CDDatabaseStringGrid->verticalScrollBar();
    int step = 0;
    for (auto _ : state) {
        bar.setValue((step++ * 7919) % std::max(1, bar.maximum()));
        f.Repaint();
    }
}
BENCHMARK(BM_LibraryWindowScrollAndPaint100k)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return morvex::RunQtBenchmarks(argc, argv, [] { Shared().window.reset(); });
}
