// One external-control request over the local socket: a client sends "get the volume" (6137)
// and waits for the answer, while the server answers on its own thread's event loop as the
// player's GUI thread does. The connection stays open, as a controlling program keeps it; the
// median of the single round trips is reported beside Google Benchmark's mean.
#include "benchmarks/support/qt_benchmark_main.h"
#include "plugins/control_client.h"
#include "plugins/control_socket_path.h"
#include "plugins/control_socket_server.h"
#include "plugins/player_api_messages.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_table.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <future>
#include <vector>

namespace {

using namespace morvex;

void BM_GetRequestRoundTrip(benchmark::State& state)
{
    FillDefaultSkinControls();
    SetControlValue(DeckForm_VolumeImage, 30);
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/runtime/control");
    if (!PrepareControlSocketFolder(path)) {
        state.SkipWithError("no socket folder");
        return;
    }

    // The server's thread: its own event loop, the message table's get behind the socket.
    std::promise<bool> listening;
    QEventLoop* loop = nullptr;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        QEventLoop events;
        ControlSocketServer server([](int32_t Message, int32_t WParam, int32_t LParam) {
            TLMessage message{Message, WParam, LParam, 0};
            if (const PlayerApiMessageRow* row = FindPlayerApiMessage(Message))
                PerformPlayerApiMessage(*row, message);
            return message.Result;
        });
        loop = &events;
        listening.set_value(server.Listen(path));
        events.exec();
    }));
    thread->start();
    ControlClientConnection client;
    if (!listening.get_future().get() || !client.Connect(path.toStdString())) {
        state.SkipWithError("no server");
    } else {
        std::vector<double> microseconds;
        microseconds.reserve(1 << 20);
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            const std::optional<int32_t> answer = client.Request(6137, 0, 0);
            const auto end = std::chrono::steady_clock::now();
            if (answer != 30) {
                state.SkipWithError("wrong answer");
                break;
            }
            if (microseconds.size() < microseconds.capacity())
                microseconds.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
        if (!microseconds.empty()) {
            auto middle = microseconds.begin() + std::ptrdiff_t(microseconds.size() / 2);
            std::nth_element(microseconds.begin(), middle, microseconds.end());
            state.counters["median_us"] = *middle;
        }
    }
    client.Close();
    QMetaObject::invokeMethod(loop, &QEventLoop::quit, Qt::QueuedConnection);
    thread->wait();
}
BENCHMARK(BM_GetRequestRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return morvex::RunQtBenchmarks(argc, argv); }
