// External control as another program uses it, against a server that answers on its own
// thread's event loop as the player's GUI thread does, with the message table's get behind it:
//   - one request "get the volume" (6137) and its answer over a connection kept open, as a
//     controlling program keeps it (the median of the single round trips beside the mean);
//   - one whole `morvex4 --control 6137` call, from the process's start to its exit, beside
//     /bin/true started the same way in the same run.
#include "benchmarks/support/qt_benchmark_main.h"
#include "plugins/control_client.h"
#include "plugins/control_socket_path.h"
#include "plugins/control_socket_server.h"
#include "plugins/player_api_messages.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_table.h"

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

using namespace morvex;

// The server at <folder>/morvex4/control, where a client with XDG_RUNTIME_DIR=<folder> looks.
class ServerThread {
public:
    ServerThread()
    {
        FillDefaultSkinControls();
        SetControlValue(DeckForm_VolumeImage, 30);
        path = folder.path() + QStringLiteral("/morvex4/control");
        if (!PrepareControlSocketFolder(path))
            return;
        std::promise<bool> listening;
        m_thread.reset(QThread::create([&] {
            QEventLoop events;
            ControlSocketServer server([](int32_t Message, int32_t WParam, int32_t LParam) {
                TLMessage message{Message, WParam, LParam, 0};
                if (const PlayerApiMessageRow* row = FindPlayerApiMessage(Message))
                    PerformPlayerApiMessage(*row, message);
                return message.Result;
            });
            m_loop = &events;
            listening.set_value(server.Listen(path));
            events.exec();
        }));
        m_thread->start();
        serving = listening.get_future().get();
    }

    ~ServerThread()
    {
        if (!m_thread)
            return;
        QMetaObject::invokeMethod(m_loop, &QEventLoop::quit, Qt::QueuedConnection);
        m_thread->wait();
    }

    QTemporaryDir folder;
    QString path;
    bool serving = false;

private:
    std::unique_ptr<QThread> m_thread;
    QEventLoop* m_loop = nullptr;
};

void BM_GetRequestRoundTrip(benchmark::State& state)
{
    ServerThread server;
    ControlClientConnection client;
    if (!server.serving || !client.Connect(server.path.toStdString())) {
        state.SkipWithError("no server");
        return;
    }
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
BENCHMARK(BM_GetRequestRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Starts the program with its arguments and waits for its end; false unless it exited with 0.
bool RunProcess(const std::vector<std::string>& arguments, char** environment)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void ProcessCall(benchmark::State& state, const std::vector<std::string>& arguments)
{
    ServerThread server;
    if (!server.serving) {
        state.SkipWithError("no server");
        return;
    }
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "XDG_RUNTIME_DIR=", 16) != 0)
            variables.emplace_back(*variable);
    variables.push_back("XDG_RUNTIME_DIR=" + QFile::encodeName(server.folder.path()).toStdString());
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    for (auto _ : state)
        if (!RunProcess(arguments, environment.data())) {
            state.SkipWithError("the call failed");
            break;
        }
}

void BM_ControlCall(benchmark::State& state)
{
    ProcessCall(state, {MORVEX_PROGRAM_BINARY, "--control", "6137"});
}
BENCHMARK(BM_ControlCall)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_TrueCall(benchmark::State& state)
{
    ProcessCall(state, {"/bin/true"});
}
BENCHMARK(BM_TrueCall)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return morvex::RunQtBenchmarks(argc, argv);
}
