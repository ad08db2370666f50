// A second start handing 20,000 files to the running player: from the client's request to the
// last row in the playlist, through the player's socket server on this (its interface) thread
// and the program's own way of adding command-line files. The player's engine has started, so
// the CD lookup after the additions runs as it does in a running player. first_start_ms is the
// same names added as a first start adds them (no engine yet, no socket), for comparison.
#include "benchmarks/support/qt_benchmark_main.h"
#include "engine/audio_api_defaults.h"
#include "engine/audio_engine_interface.h"
#include "engine/bass_engine.h"
#include "engine/supported_file_types.h"
#include "playlist/playlist_state.h"
#include "plugins/control_socket_path.h"
#include "plugins/control_socket_server.h"
#include "plugins/second_start.h"
#include "program/command_line_files.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <future>
#include <string>
#include <vector>

namespace {

using namespace morvex;

constexpr int kFiles = 20000;

// Empty files with names like a collection's, made once.
const std::vector<std::string>& Names()
{
    static QTemporaryDir dir;
    static const std::vector<std::string> names = [] {
        std::vector<std::string> made;
        for (int i = 0; i < kFiles; ++i) {
            const QString path = dir.filePath(QStringLiteral("Artist %1 - Song %1.mp3").arg(i));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return std::vector<std::string>();
            made.push_back(QFile::encodeName(path).toStdString());
        }
        return made;
    }();
    return names;
}

void BM_HandOver20000Names(benchmark::State& state)
{
    SetAudioAPIDefaults();
    RegisterBuiltInStreamTypes();
    QTemporaryDir runtime;
    const QString path = runtime.path() + QStringLiteral("/morvex4/control");
    if (Names().empty() || !PrepareControlSocketFolder(path)) {
        state.SkipWithError("cannot write the files or the socket");
        return;
    }
    ControlSocketServer server([](int32_t, int32_t, int32_t) { return 0; },
                               [](const QStringList& files) { ForwardCommandLineFiles(files); });
    if (!server.Listen(path)) {
        state.SkipWithError("cannot serve the socket");
        return;
    }

    // A first start: the engine is not loaded yet.
    MORVEX_AUDIOVIDEO_API_GetCDDiscID = &AudioAPINoOp<ProcedureType>::call;
    PlayListBox().Clear();
    QStringList names;
    for (const std::string& name : Names())
        names.append(QString::fromStdString(name));
    QElapsedTimer firstStart;
    firstStart.start();
    ForwardCommandLineFiles(names);
    state.counters["first_start_ms"] = double(firstStart.nsecsElapsed()) / 1e6;

    // The running player's engine has started.
    MORVEX_AUDIOVIDEO_API_GetCDDiscID = &BASSAPI_GetCDDiscID;
    for (auto _ : state) {
        state.PauseTiming();
        PlayListBox().Clear();
        state.ResumeTiming();
        auto handedOver =
            std::async(std::launch::async, [&] { return HandOverToRunningPlayer(path.toStdString(), Names(), 60000); });
        while (handedOver.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        // Taken once the names are read; they are added when the player's loop turns next.
        const bool taken = handedOver.get() == HandOverResult::Taken;
        QDeadlineTimer deadline(600000);
        while (taken && PlayListBox().Count() < kFiles && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (PlayListBox().Count() != kFiles)
            state.SkipWithError("the player did not take every name");
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
    PlayListBox().Clear();
    ClearSupportedFileTypes();
}
BENCHMARK(BM_HandOver20000Names)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
