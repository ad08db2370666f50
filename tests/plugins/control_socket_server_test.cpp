// The external-control socket: clients in other threads talk to a server on this thread while
// the test runs its events, as the player's GUI thread does.
#include "core/quit_request.h"
#include "core/unique_fd.h"
#include "plugins/control_client.h"
#include "plugins/control_protocol.h"
#include "plugins/control_socket_path.h"
#include "plugins/control_socket_server.h"
#include "tests/support/temp_program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <future>
#include <optional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace morvex;

namespace {

// Runs `work` on another thread and this thread's events until it is done.
template <class Fn>
auto WhileServing(Fn work)
{
    auto done = std::async(std::launch::async, std::move(work));
    while (done.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return done.get();
}

struct Call {
    int32_t message, wParam, lParam;
};

class ControlSocketServerTest : public testing::Test {
protected:
    // Serves until the connections that ended are gone (bounded: only ends a run that would hang).
    void ServeUntilNoConnectionIsOpen()
    {
        QElapsedTimer waited;
        waited.start();
        while (server->ConnectionCount() > 0 && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    void SetUp() override
    {
        path = folder.File(QStringLiteral("runtime/control"));
        ASSERT_TRUE(PrepareControlSocketFolder(path));
        Serve([this](int32_t m, int32_t w, int32_t l) {
            calls.push_back({m, w, l});
            return int32_t(uint32_t(m) + uint32_t(w) + uint32_t(l));
        });
    }

    // The server at `path` from now on answers with `handler`.
    void Serve(ControlSocketServer::Handler handler)
    {
        server.reset();
        server = std::make_unique<ControlSocketServer>(
            std::move(handler), [this](const QStringList& files) { handedOver.push_back(files); });
        ASSERT_TRUE(server->Listen(path));
    }

    test::TempProgramFolder folder;
    QString path;
    std::vector<Call> calls;
    std::vector<QStringList> handedOver;
    std::unique_ptr<ControlSocketServer> server;
};

// Runs `inside` in a modal loop (a loop below the program's own, as a dialog runs one) that
// lasts until `modalDone`, with `modal` true meanwhile, then the program's own loop until `done`.
// The loops end on what the test waits for, never on the clock: the limits only end a hang.
void WithModalLoop(std::atomic<bool>& modal, const std::function<void()>& inside,
                   const std::function<bool()>& modalDone, const std::function<bool()>& done)
{
    QEventLoop program;
    QTimer::singleShot(0, [&] {
        QEventLoop dialog;
        modal = true;
        QTimer::singleShot(0, &dialog, inside);
        QTimer dialogPoll;
        QObject::connect(&dialogPoll, &QTimer::timeout, &dialog, [&] {
            if (modalDone())
                dialog.quit();
        });
        dialogPoll.start(5);
        QTimer::singleShot(60000, &dialog, &QEventLoop::quit); // only ends a hang
        dialog.exec();
        dialogPoll.stop();
        modal = false;
        auto* poll = new QTimer(&program);
        QObject::connect(poll, &QTimer::timeout, [&] {
            if (done())
                program.quit();
        });
        poll->start(5);
    });
    QTimer::singleShot(120000, &program, &QEventLoop::quit); // only ends a hang
    program.exec();
}

template <class T>
bool Ready(const std::future<T>& future)
{
    return future.valid() && future.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready;
}

// The highest descriptor number open in this process.
int HighestOpenDescriptor()
{
    int highest = 2;
    if (DIR* folder = ::opendir("/proc/self/fd")) {
        while (const dirent* entry = ::readdir(folder))
            highest = std::max(highest, std::atoi(entry->d_name));
        ::closedir(folder);
    }
    return highest;
}

// A child process, ended at the end of the scope whatever the test's outcome.
struct ChildProcess {
    pid_t pid;
    ~ChildProcess()
    {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
};

mode_t Mode(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(-1);
}

} // namespace

TEST_F(ControlSocketServerTest, AnswersEveryRequestInOrderToEachOfSeveralClients)
{
    EXPECT_EQ(Mode(path), 0600u);
    EXPECT_EQ(Mode(QFileInfo(path).absolutePath()), 0700u);
    const auto answers = WhileServing([this] {
        ControlClientConnection a, b;
        std::vector<std::optional<int32_t>> got;
        if (!a.Connect(path.toStdString()) || !b.Connect(path.toStdString()))
            return got;
        // Three requests of A in one write, B's in between, then A's answers in order.
        const uchar three[] = {0xE9, 0x17, 0, 0, 1,    0,    0,    0,    2, 0, 0, 0,     // 6121, 1, 2
                               0x4C, 0x18, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0,     // 6220, -1, 0
                               0xED, 0x17, 0, 0, 0,    0,    0,    0,    0, 0, 0, 0x80}; // 6125, 0, INT_MIN
        a.SendBytes(three, sizeof three);
        got.push_back(b.Request(6137, 0, 30));
        for (int i = 0; i < 3; ++i)
            got.push_back(a.ReadAnswer());
        return got;
    });
    const std::vector<std::optional<int32_t>> expected{6167, 6124, 6219, INT32_MIN + 6125};
    EXPECT_EQ(answers, expected);
    // A's requests reached the handler in the order sent, with their parameters.
    std::vector<int32_t> ofA;
    for (const Call& call : calls)
        if (call.message != 6137)
            ofA.push_back(call.message);
    EXPECT_EQ(ofA, (std::vector<int32_t>{6121, 6220, 6125}));
    ASSERT_EQ(calls.size(), 4u);
}

TEST_F(ControlSocketServerTest, DropsASilentOrMalformedConnectionAndServesTheOthers)
{
    struct Case {
        const char* name;
        int wholeRequests; // sent before the broken tail
        int tailBytes;
        bool clientCloses; // the client ends after the tail instead of waiting
    };
    for (const Case& c :
         {Case{"connects and sends nothing", 0, 0, false}, Case{"half request, then silence", 0, 5, false},
          Case{"ends in the middle of a request", 0, 7, true}, Case{"a whole request, then silence", 1, 0, false},
          Case{"a whole request, then half of one", 1, 11, false}}) {
        SCOPED_TRACE(c.name);
        calls.clear();
        const auto result = WhileServing([&] {
            ControlClientConnection broken, other;
            std::pair<bool, std::optional<int32_t>> r{false, std::nullopt};
            if (!broken.Connect(path.toStdString()))
                return r;
            for (int i = 0; i < c.wholeRequests; ++i)
                if (broken.Request(6125, 0, 0) != 6125)
                    return r;
            const std::vector<uchar> tail(size_t(c.tailBytes), 0x41);
            broken.SendBytes(tail.data(), tail.size());
            if (c.clientCloses) {
                broken.Close();
                r.first = true;
            } else {
                // Closed by the player within its 2 s, not before a second has gone.
                QElapsedTimer waited;
                waited.start();
                r.first = broken.ClosedByPlayer(10000) && waited.elapsed() >= 1000;
            }
            r.second = other.Connect(path.toStdString()) ? other.Request(6137, 0, 1) : std::nullopt;
            return r;
        });
        EXPECT_TRUE(result.first);
        EXPECT_EQ(result.second, 6138) << "another client is still served";
        EXPECT_EQ(calls.size(), size_t(c.wholeRequests) + 1) << "nothing handled for the broken tail";
    }
    ServeUntilNoConnectionIsOpen();
    EXPECT_EQ(server->ConnectionCount(), 0);
}

TEST_F(ControlSocketServerTest, ATimeOutDrivenByHandEndsAWaitInVainOnlyWhenTold)
{
    // As the fuzz harness drives it: client and server on this thread.
    server->DriveTimeOutByHand();
    const auto serveUntil = [](const std::function<bool()>& done) {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return done();
    };
    const uchar request[] = {0xED, 0x17, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; // 6125, 0, 0
    {
        // Silent, then part of a request, each longer than the player's time: still served.
        ControlClientConnection client;
        ASSERT_TRUE(client.Connect(path.toStdString()));
        ASSERT_TRUE(serveUntil([&] { return server->SilentConnectionCount() == 1; }));
        QElapsedTimer idle;
        idle.start();
        serveUntil([&] { return idle.elapsed() > ControlSocketServer::HalfRequestTimeoutMs + 500; });
        ASSERT_TRUE(client.SendBytes(request, 5));
        ASSERT_TRUE(serveUntil([&] { return server->UnfinishedRequestCount() == 1; }));
        EXPECT_EQ(server->SilentConnectionCount(), 0);
        idle.restart();
        serveUntil([&] { return idle.elapsed() > ControlSocketServer::HalfRequestTimeoutMs + 500; });
        EXPECT_EQ(server->ConnectionCount(), 1);
        ASSERT_TRUE(client.SendBytes(request + 5, sizeof request - 5));
        ASSERT_TRUE(serveUntil([&] { return calls.size() == 1; }));
        EXPECT_EQ(client.ReadAnswer(), 6125);
        EXPECT_EQ(server->UnfinishedRequestCount(), 0);
        EXPECT_EQ(server->SilentConnectionCount(), 1) << "answered, it waits for the next request";
    }
    ServeUntilNoConnectionIsOpen();

    // Ended when the time is said to be out: one that never sends, one silent since its answer,
    // one that sent part of a request.
    struct Case {
        const char* name;
        int wholeRequests;
        int partBytes;
    };
    for (const Case& c :
         {Case{"nothing sent", 0, 0}, Case{"silent after its answer", 1, 0}, Case{"part of a request", 0, 5}}) {
        SCOPED_TRACE(c.name);
        calls.clear();
        ControlClientConnection client;
        ASSERT_TRUE(client.Connect(path.toStdString()));
        for (int i = 0; i < c.wholeRequests; ++i) {
            ASSERT_TRUE(client.SendBytes(request, sizeof request));
            ASSERT_TRUE(serveUntil([&] { return calls.size() == size_t(i) + 1; }));
            EXPECT_EQ(client.ReadAnswer(), 6125);
        }
        ASSERT_TRUE(client.SendBytes(request, size_t(c.partBytes)));
        ASSERT_TRUE(serveUntil(
            [&] { return (c.partBytes ? server->UnfinishedRequestCount() : server->SilentConnectionCount()) == 1; }));
        server->ExpireTimeOuts();
        EXPECT_EQ(server->ConnectionCount(), 0);
        EXPECT_TRUE(client.ClosedByPlayer(10000));
        EXPECT_EQ(calls.size(), size_t(c.wholeRequests));
    }
}

TEST_F(ControlSocketServerTest, TheTimeStandsWhileThePlayerHasARequestOfTheClient)
{
    // The first request's handler runs an event loop of its own until another client's request
    // waits behind it and a third client sits silent; then the time is said to be out.
    int heldAtTimeOut = -1;
    Serve([&](int32_t m, int32_t w, int32_t l) {
        calls.push_back({m, w, l});
        if (m == 6125) {
            QElapsedTimer waited;
            waited.start();
            while (!(server->ConnectionCount() == 3 && server->SilentConnectionCount() == 1
                     && server->UnfinishedRequestCount() == 0)
                   && waited.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            server->ExpireTimeOuts();
            heldAtTimeOut = server->ConnectionCount();
        }
        return m;
    });
    server->DriveTimeOutByHand();
    struct Outcome {
        std::optional<int32_t> handled, waiting;
        bool silentClosed = false;
    };
    const Outcome outcome = WhileServing([&] {
        Outcome o;
        ControlClientConnection silent, handled, waiting;
        const std::string at = path.toStdString();
        if (!silent.Connect(at) || !handled.Connect(at) || !handled.SendRequest(6125, 0, 0) || !waiting.Connect(at)
            || !waiting.SendRequest(6127, 0, 0))
            return o;
        handled.LimitWait(30000); // only ends a run that would hang
        waiting.LimitWait(30000);
        o.handled = handled.ReadAnswer();
        o.waiting = waiting.ReadAnswer();
        o.silentClosed = silent.ClosedByPlayer(10000);
        return o;
    });
    EXPECT_EQ(heldAtTimeOut, 2) << "only the silent connection ended";
    EXPECT_EQ(outcome.handled, 6125);
    EXPECT_EQ(outcome.waiting, 6127);
    EXPECT_TRUE(outcome.silentClosed);
}

TEST_F(ControlSocketServerTest, HoldsAFewConnectionsAndLetsTheNextOneTakeASilentOnesPlace)
{
    server->DriveTimeOutByHand(); // nothing ends by the clock: only a new connection does
    constexpr int cap = ControlSocketServer::MaxConnections;
    const std::string at = path.toStdString();

    // Three more silent clients than the player holds: the ones silent longest give way. The
    // clients outlive the serving, so that the count read afterwards is not racing their close.
    std::vector<std::unique_ptr<ControlClientConnection>> clients;
    const std::vector<bool> closed = WhileServing([&] {
        std::vector<bool> result;
        for (int i = 0; i < cap + 3; ++i) {
            clients.push_back(std::make_unique<ControlClientConnection>());
            if (!clients.back()->Connect(at))
                return result;
        }
        for (int i = 0; i < 3; ++i)
            if (!clients[size_t(i)]->ClosedByPlayer(10000))
                return result;
        for (const auto& client : clients)
            result.push_back(client->ClosedByPlayer(0));
        return result;
    });
    std::vector<bool> expected(cap + 3, false);
    std::fill_n(expected.begin(), 3, true);
    EXPECT_EQ(closed, expected);
    EXPECT_EQ(server->ConnectionCount(), cap);
    clients.clear();
    ServeUntilNoConnectionIsOpen();

    // Every place holds a client whose request the player has: further connections wait in the
    // socket's queue and are taken once places fall silent. A request whose client gave up
    // while it waited there never runs.
    int heldWhileBusy = -1;
    std::atomic<bool> holding = false, allBusy = false, othersSent = false;
    Serve([&](int32_t m, int32_t w, int32_t l) {
        calls.push_back({m, w, l});
        if (m == 6121) {
            holding = true;
            QElapsedTimer waited;
            waited.start();
            while (!othersSent && waited.elapsed() < 20000) {
                allBusy = server->ConnectionCount() == cap && server->SilentConnectionCount() == 0
                          && server->UnfinishedRequestCount() == 0;
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            }
            // A connection that has come is taken at the next turn of the loop, if at all.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            heldWhileBusy = server->ConnectionCount();
        }
        return m;
    });
    server->DriveTimeOutByHand();
    calls.clear();
    const auto answers = WhileServing([&] {
        std::vector<std::optional<int32_t>> got;
        std::vector<std::unique_ptr<ControlClientConnection>> busy;
        QElapsedTimer waited;
        waited.start();
        for (int i = 0; i < cap; ++i) {
            busy.push_back(std::make_unique<ControlClientConnection>());
            busy.back()->LimitWait(30000); // only ends a run that would hang
            if (!busy.back()->Connect(at) || !busy.back()->SendRequest(6121 + i, 0, 0))
                return got;
            while (!holding && waited.elapsed() < 20000)
                QThread::msleep(1); // the first request is in the handler before the others come
        }
        while (!allBusy && waited.elapsed() < 20000)
            QThread::msleep(1);
        ControlClientConnection gaveUp, waiting;
        waiting.LimitWait(30000);
        const bool sent = gaveUp.Connect(at) && gaveUp.SendRequest(6200, 0, 0) && waiting.Connect(at)
                          && waiting.SendRequest(6137, 0, 0);
        gaveUp.Close();
        othersSent = true;
        if (!sent)
            return got;
        for (const auto& client : busy)
            got.push_back(client->ReadAnswer());
        got.push_back(waiting.ReadAnswer());
        return got;
    });
    EXPECT_TRUE(allBusy);
    EXPECT_EQ(heldWhileBusy, cap);
    std::vector<std::optional<int32_t>> expectedAnswers;
    std::vector<int32_t> expectedCalls;
    for (int i = 0; i < cap; ++i) {
        expectedAnswers.push_back(6121 + i);
        expectedCalls.push_back(6121 + i);
    }
    expectedAnswers.push_back(6137);
    expectedCalls.push_back(6137);
    EXPECT_EQ(answers, expectedAnswers);
    std::vector<int32_t> handled;
    for (const Call& call : calls)
        handled.push_back(call.message);
    EXPECT_EQ(handled, expectedCalls) << "the request given up on never ran";
}

TEST_F(ControlSocketServerTest, NeverHandlesARequestInsideAnotherOrInsideAModalLoop)
{
    // The first request runs an event loop of its own (as a dialog it opens would); a second
    // client's request arrives meanwhile and waits for the first to end.
    std::vector<QString> log;
    std::atomic<bool> firstRunning = false;
    Serve([&](int32_t m, int32_t, int32_t) {
        log.push_back(QStringLiteral("begin %1").arg(m));
        if (m == 6121) {
            firstRunning = true;
            QEventLoop inner;
            QTimer::singleShot(300, &inner, &QEventLoop::quit);
            inner.exec();
        }
        log.push_back(QStringLiteral("end %1").arg(m));
        return m;
    });
    const auto answers = WhileServing([&] {
        auto first = std::async(std::launch::async, [&] {
            ControlClientConnection a;
            return a.Connect(path.toStdString()) ? a.Request(6121, 0, 0) : std::nullopt;
        });
        while (!firstRunning)
            QThread::msleep(1);
        ControlClientConnection b;
        const auto second = b.Connect(path.toStdString()) ? b.Request(6122, 0, 0) : std::nullopt;
        return std::make_pair(first.get(), second);
    });
    EXPECT_EQ(answers.first, 6121);
    EXPECT_EQ(answers.second, 6122);
    EXPECT_EQ(log, (std::vector<QString>{"begin 6121", "end 6121", "begin 6122", "end 6122"}));

    // A modal loop the user opened (a level below the program's own loop): the request waits
    // until it ends.
    bool modalRunning = false;
    bool handledInsideModal = false;
    bool handled = false;
    Serve([&](int32_t m, int32_t, int32_t) {
        handled = true;
        handledInsideModal = modalRunning;
        return m;
    });
    std::future<std::optional<int32_t>> answer;
    QEventLoop program;
    QTimer::singleShot(0, [&] {
        QEventLoop modal;
        modalRunning = true;
        answer = std::async(std::launch::async, [&] {
            ControlClientConnection c;
            return c.Connect(path.toStdString()) ? c.Request(6129, 0, 0) : std::nullopt;
        });
        QTimer::singleShot(300, &modal, &QEventLoop::quit);
        modal.exec();
        modalRunning = false;
        auto* poll = new QTimer(&program);
        QObject::connect(poll, &QTimer::timeout, [&] {
            if (answer.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready)
                program.quit();
        });
        poll->start(5);
    });
    QTimer::singleShot(10000, &program, &QEventLoop::quit);
    program.exec();
    ASSERT_TRUE(answer.valid());
    EXPECT_EQ(answer.get(), 6129);
    EXPECT_TRUE(handled);
    EXPECT_FALSE(handledInsideModal);
}

TEST_F(ControlSocketServerTest, LeavesALivePlayersSocketAloneAndReplacesAStaleOne)
{
    auto second = std::make_unique<ControlSocketServer>([](int32_t, int32_t, int32_t) { return 0; });
    EXPECT_FALSE(second->Listen(path)) << "another player serves there";
    server.reset();
    EXPECT_FALSE(QFile::exists(path)) << "an ending server removes its socket";

    // A socket file left by a player that crashed: bound, never listened on, closed.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const auto bindHere = [&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        return ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? fd : (::close(fd), -1);
    };
    const int crashed = bindHere();
    ASSERT_GE(crashed, 0);
    ::close(crashed);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(second->Listen(path));
    const auto answer = WhileServing([this] {
        ControlClientConnection c;
        return c.Connect(path.toStdString()) ? c.Request(6137, 0, 0) : std::nullopt;
    });
    EXPECT_EQ(answer, 0);

    // Another socket file took its place meanwhile: not the ending server's to remove.
    ASSERT_EQ(::unlink(name.constData()), 0);
    const int other = bindHere();
    ASSERT_GE(other, 0);
    second.reset();
    EXPECT_TRUE(QFile::exists(path));
    ::close(other);
}

TEST_F(ControlSocketServerTest, RunsARequestOnlyWhileItsClientStillWaits)
{
    // A dialog holds the requests. One client asks for "next" three times and gives up before
    // the dialog closes; another asks for "stop" and waits. Only the stop runs, once.
    std::atomic<bool> modal = false;
    std::future<bool> gaveUp;
    std::future<std::optional<int32_t>> waited;
    WithModalLoop(
        modal,
        [&] {
            gaveUp = std::async(std::launch::async, [&] {
                ControlClientConnection c;
                if (!c.Connect(path.toStdString()))
                    return false;
                for (int i = 0; i < 3; ++i)
                    c.SendRequest(6128, 0, 0);
                c.LimitWait(100);
                return !c.ReadAnswer();
            });
            waited = std::async(std::launch::async, [&] {
                ControlClientConnection c;
                return c.Connect(path.toStdString()) ? c.Request(6127, 0, 0) : std::nullopt;
            });
        },
        [&] { return Ready(gaveUp); }, // the dialog closes once the first client gave up
        [&] { return Ready(waited); });
    ASSERT_TRUE(gaveUp.valid() && waited.valid());
    EXPECT_TRUE(gaveUp.get()) << "nothing was answered while the dialog was open";
    EXPECT_EQ(waited.get(), 6127);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].message, 6127);
}

TEST_F(ControlSocketServerTest, ClosesTheConnectionAtARequestThatIsNoMessage)
{
    const auto request = [](int32_t m, int32_t w, int32_t l, std::string tail = {}) {
        std::string bytes(ControlRequestSize, '\0');
        PutLittleEndian32(m, reinterpret_cast<unsigned char*>(bytes.data()));
        PutLittleEndian32(w, reinterpret_cast<unsigned char*>(bytes.data()) + 4);
        PutLittleEndian32(l, reinterpret_cast<unsigned char*>(bytes.data()) + 8);
        return bytes + tail;
    };
    struct Case {
        const char* name;
        std::string bytes;
        int answered; // requests answered before the garbage
    };
    const Case cases[] = {
        {"an unknown number", request(42, 0, 0), 0},
        {"just below the table", request(6120, 0, 0), 0},
        {"just above the table", request(6221, 0, 0), 0},
        {"a message, then garbage", request(6125, 0, 0) + request(-1, 0, 0), 1},
        {"a hand-over of negative size", request(HandOverFilesMessage, -1, 0), 0},
        {"a hand-over larger than any command line", request(HandOverFilesMessage, HandOverMaxBytes + 1, 1), 0},
        {"a hand-over with fewer names than it says", request(HandOverFilesMessage, 4, 2, std::string("abc\0", 4)), 0},
        {"a hand-over whose name does not end", request(HandOverFilesMessage, 3, 1, "abc"), 0},
        {"a hand-over with an empty name", request(HandOverFilesMessage, 3, 1, std::string("\0a\0", 3)), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        handedOver.clear();
        const auto result = WhileServing([&] {
            ControlClientConnection garbage, other;
            std::pair<bool, std::optional<int32_t>> r{false, std::nullopt};
            if (!garbage.Connect(path.toStdString()))
                return r;
            garbage.SendBytes(c.bytes.data(), c.bytes.size());
            for (int i = 0; i < c.answered; ++i)
                if (!garbage.ReadAnswer())
                    return r;
            // Closed at once, well before an unfinished request would be.
            r.first = garbage.ClosedByPlayer(ControlSocketServer::HalfRequestTimeoutMs / 2);
            r.second = other.Connect(path.toStdString()) ? other.Request(6137, 0, 1) : std::nullopt;
            return r;
        });
        EXPECT_TRUE(result.first);
        EXPECT_EQ(result.second, 6138) << "another client is still served";
        EXPECT_EQ(calls.size(), size_t(c.answered) + 1) << "the garbage reached no handler";
        EXPECT_TRUE(handedOver.empty());
    }
}

TEST_F(ControlSocketServerTest, KeepsAnswersForAClientThatReadsLateAndDropsOneThatNeverReads)
{
    // However long the flood below takes, the waiting clients are not ended for their silence.
    server->DriveTimeOutByHand();
    const auto requests = [](int first, int count) {
        std::string bytes;
        for (int i = first; i < first + count; ++i) {
            unsigned char request[ControlRequestSize];
            PutLittleEndian32(6121 + i % 100, request);
            PutLittleEndian32(i, request + 4);
            PutLittleEndian32(0, request + 8);
            bytes.append(reinterpret_cast<const char*>(request), sizeof request);
        }
        return bytes;
    };
    struct Outcome {
        bool lateAnswersInOrder = false;
        bool neverReaderClosed = false;
        std::optional<int32_t> other;
    };
    const Outcome outcome = WhileServing([&] {
        Outcome o;
        ControlClientConnection late, never, other;
        const std::string at = path.toStdString();
        if (!late.Connect(at) || !never.Connect(at) || !other.Connect(at))
            return o;
        // More answers than the socket holds, fewer than the player keeps for a client.
        constexpr int lateCount = 8000;
        const std::string all = requests(0, lateCount);
        if (!late.SendBytes(all.data(), all.size()))
            return o;
        // Requests until the player gives up on the answers piling up (bounded, should it not).
        for (int sent = 0; sent < 1000000 && never.SendBytes(requests(sent, 500).data(), 500 * ControlRequestSize);)
            sent += 500;
        o.neverReaderClosed = never.ClosedByPlayer(10000);
        o.lateAnswersInOrder = true;
        late.LimitWait(30000); // only ends a run that would hang
        for (int i = 0; i < lateCount && o.lateAnswersInOrder; ++i)
            o.lateAnswersInOrder = late.ReadAnswer() == 6121 + i % 100 + i;
        o.other = other.Request(6137, 0, 1);
        return o;
    });
    EXPECT_TRUE(outcome.lateAnswersInOrder);
    EXPECT_TRUE(outcome.neverReaderClosed);
    EXPECT_EQ(outcome.other, 6138) << "the others are still served";
    ServeUntilNoConnectionIsOpen();
    EXPECT_EQ(server->ConnectionCount(), 0);
}

TEST_F(ControlSocketServerTest, TakesAHandOverAtOnceEvenInADialogAndGivesItToThePlayerAfterwards)
{
    // More names than the socket's read buffer holds at once.
    std::vector<std::string> many;
    for (int i = 0; i < 300; ++i)
        many.push_back("/music/album " + std::to_string(i) + "/track with a long name " + std::to_string(i) + ".flac");
    const std::vector<std::vector<std::string>> sent = {{"/music/a b.mp3", "http://radio.example/stream"}, {}, many};

    std::atomic<bool> modal = false;
    std::future<std::vector<bool>> answeredInDialog;
    size_t handedOverInDialog = 1;
    WithModalLoop(
        modal,
        [&] {
            answeredInDialog = std::async(std::launch::async, [&] {
                std::vector<bool> inDialog;
                for (const std::vector<std::string>& files : sent) {
                    ControlClientConnection c;
                    const std::string request = EncodeHandOver(files);
                    const bool answered = c.Connect(path.toStdString()) && c.SendBytes(request.data(), request.size())
                                          && c.ReadAnswer() == int32_t(files.size());
                    inDialog.push_back(answered && modal);
                }
                return inDialog;
            });
        },
        [&] {
            // The dialog closes once every hand-over was answered; what the player got by then
            // it got in the dialog.
            if (!Ready(answeredInDialog))
                return false;
            handedOverInDialog = handedOver.size();
            return true;
        },
        [&] { return Ready(answeredInDialog) && handedOver.size() >= sent.size(); });
    ASSERT_TRUE(answeredInDialog.valid());
    EXPECT_EQ(answeredInDialog.get(), std::vector<bool>(sent.size(), true));
    EXPECT_EQ(handedOverInDialog, 0u) << "the player gets the files only once its own loop runs";
    ASSERT_EQ(handedOver.size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        QStringList expected;
        for (const std::string& file : sent[i])
            expected.append(QString::fromStdString(file));
        EXPECT_EQ(handedOver[i], expected) << i;
    }
    EXPECT_TRUE(calls.empty());
}

// A box of the program's start-up runs the first event loop. Files a second start hands over
// then are taken and answered at once, but reach the player only once its start-up is done:
// earlier they would come before the playlist the start loads and the file types they are
// checked against, and be lost.
TEST_F(ControlSocketServerTest, FilesHandedOverWhileTheStartUpRunsReachThePlayerWhenItIsDone)
{
    struct StartUp {
        StartUp() { BeginStartUp(); }
        ~StartUp() { EndStartUp(); }
    };
    auto startUp = std::make_optional<StartUp>();
    const auto answer = WhileServing([this] {
        ControlClientConnection c;
        const std::string request = EncodeHandOver({"/music/a.mp3", "/music/b.mp3"});
        return c.Connect(path.toStdString()) && c.SendBytes(request.data(), request.size()) ? c.ReadAnswer()
                                                                                            : std::nullopt;
    });
    EXPECT_EQ(answer, 2);
    EXPECT_TRUE(handedOver.empty()) << "given to the player while its start-up runs";

    startUp.reset();
    QElapsedTimer waited; // only ends a run that would hang
    waited.start();
    while (handedOver.empty() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_EQ(handedOver.size(), 1u);
    EXPECT_EQ(handedOver[0], (QStringList{"/music/a.mp3", "/music/b.mp3"}));
}

TEST(ControlSocketUnderFewDescriptors, AClientLeavingHundredsOfConnectionsOpenNeitherDrainsNorBlocksThePlayer)
{
    // The server runs in a child process that may open only a few descriptors beyond those it
    // has (running out there harms no other test); this process leaves hundreds of connections
    // open without a word, then sends a real request. The answer is how many descriptors the
    // child could still open at that moment.
    constexpr int Spare = 32;  // descriptors the child may open beyond those it has
    constexpr int Probe = 16;  // of which the request's handler opens this many
    constexpr int Flood = 200; // silent connections
    test::TempProgramFolder folder;
    const QString path = folder.File(QStringLiteral("runtime/control"));
    ASSERT_TRUE(PrepareControlSocketFolder(path));
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The numbers free below the highest open one count too: they are taken first.
        const int highest = HighestOpenDescriptor();
        int filler;
        while ((filler = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0 && filler < highest) {
        }
        if (filler >= 0)
            ::close(filler);
        rlimit few{};
        if (::getrlimit(RLIMIT_NOFILE, &few) != 0)
            ::_exit(2);
        few.rlim_cur = rlim_t(highest + 1 + Spare);
        if (::setrlimit(RLIMIT_NOFILE, &few) != 0)
            ::_exit(2);
        ControlSocketServer server([](int32_t, int32_t, int32_t) {
            std::vector<UniqueFd> opened;
            for (int i = 0; i < Probe; ++i) {
                UniqueFd fd(::open("/dev/null", O_RDONLY | O_CLOEXEC));
                if (!fd.IsValid())
                    break;
                opened.push_back(std::move(fd));
            }
            return int32_t(opened.size());
        });
        server.DriveTimeOutByHand(); // nothing ends by the clock: only the limit keeps room
        if (!server.Listen(path))
            ::_exit(3);
        QElapsedTimer serving; // until this process ends it; the bound only ends an orphan
        serving.start();
        while (serving.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ::_exit(0);
    }
    const ChildProcess child{pid};
    const std::string at = path.toStdString();
    QElapsedTimer waited; // the bounds only end a run that would hang
    waited.start();
    for (ControlClientConnection probe; !probe.Connect(at) && waited.elapsed() < 30000;)
        QThread::msleep(5);

    std::vector<std::unique_ptr<ControlClientConnection>> flood;
    waited.restart();
    while (int(flood.size()) < Flood) {
        auto silent = std::make_unique<ControlClientConnection>();
        silent->LimitWait(int(std::max<qint64>(0, 20000 - waited.elapsed())));
        if (!silent->Connect(at))
            break; // the server takes no more: its queue is full
        flood.push_back(std::move(silent));
    }
    ControlClientConnection real;
    real.LimitWait(20000);
    const std::optional<int32_t> answer = real.Connect(at) ? real.Request(6137, 0, 0) : std::nullopt;
    EXPECT_EQ(answer, Probe) << "answered, with descriptors to spare";
    EXPECT_EQ(int(flood.size()), Flood) << "every connection was taken";
    int stillOpen = 0;
    for (const auto& silent : flood)
        stillOpen += silent->ClosedByPlayer(0) ? 0 : 1;
    EXPECT_LT(stillOpen, ControlSocketServer::MaxConnections) << "the real request holds a place too";
}

TEST(ControlSocketPeer, TheCurrentUserIsServed)
{
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    EXPECT_TRUE(PeerIsCurrentUser(pair[0]));
    ::close(pair[0]);
    ::close(pair[1]);
    EXPECT_FALSE(PeerIsCurrentUser(-1));
}

TEST(ControlSocketFolder, IsMadePrivateAndALinkInItsPlaceIsRefused)
{
    test::TempProgramFolder folder;
    EXPECT_EQ(ControlSocketPath(), folder.File("runtime/control"));

    const QString fresh = folder.File("a/b/control");
    EXPECT_TRUE(PrepareControlSocketFolder(fresh));
    EXPECT_EQ(Mode(folder.File("a/b")), 0700u);

    ASSERT_TRUE(QDir().mkpath(folder.File("open")));
    ASSERT_EQ(::chmod(QFile::encodeName(folder.File("open")).constData(), 0777), 0);
    EXPECT_TRUE(PrepareControlSocketFolder(folder.File("open/control")));
    EXPECT_EQ(Mode(folder.File("open")), 0700u);

    ASSERT_TRUE(QFile::link(folder.File("open"), folder.File("link")));
    EXPECT_FALSE(PrepareControlSocketFolder(folder.File("link/control")));

    if (::geteuid() == 0) {
        ASSERT_TRUE(QDir().mkpath(folder.File("foreign")));
        ASSERT_EQ(::chown(QFile::encodeName(folder.File("foreign")).constData(), 65534, 65534), 0);
        EXPECT_FALSE(PrepareControlSocketFolder(folder.File("foreign/control")));
    }

    qputenv("XDG_RUNTIME_DIR", "/run/user/1000/");
    EXPECT_EQ(ControlSocketPath(), "/run/user/1000/morvex4/control");
    qunsetenv("XDG_RUNTIME_DIR");
}
