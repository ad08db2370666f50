// The external-control socket: clients in other threads talk to a server on this thread while
// the test runs its events, as the player's GUI thread does.
#include "plugins/control_client.h"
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

#include <atomic>
#include <cstring>
#include <future>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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
    void SetUp() override
    {
        path = folder.file(QStringLiteral("runtime/control"));
        ASSERT_TRUE(PrepareControlSocketFolder(path));
        Serve([this](int32_t m, int32_t w, int32_t l) {
            calls.push_back({m, w, l});
            return m + w + l;
        });
    }

    // The server at `path` from now on answers with `handler`.
    void Serve(ControlSocketServer::Handler handler)
    {
        server.reset();
        server = std::make_unique<ControlSocketServer>(std::move(handler));
        ASSERT_TRUE(server->Listen(path));
    }

    test::TempProgramFolder folder;
    QString path;
    std::vector<Call> calls;
    std::unique_ptr<ControlSocketServer> server;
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
        if (!a.Connect(path) || !b.Connect(path))
            return got;
        // Three requests of A in one write, B's in between, then A's answers in order.
        const uchar three[] = {0xE9, 0x17, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, // 6121, 1, 2
                               0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, // -1, 0, 0
                               0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 0, 0};         // INT_MIN, 0, 0
        a.SendBytes(three, sizeof three);
        got.push_back(b.Request(6137, 0, 30));
        for (int i = 0; i < 3; ++i)
            got.push_back(a.ReadAnswer());
        return got;
    });
    const std::vector<std::optional<int32_t>> expected{6167, 6124, -1, INT32_MIN};
    EXPECT_EQ(answers, expected);
    // A's requests reached the handler in the order sent, with their parameters.
    std::vector<int32_t> ofA;
    for (const Call& call : calls)
        if (call.message != 6137)
            ofA.push_back(call.message);
    EXPECT_EQ(ofA, (std::vector<int32_t>{6121, -1, INT32_MIN}));
    ASSERT_EQ(calls.size(), 4u);
}

TEST_F(ControlSocketServerTest, DropsAMalformedConnectionAndServesTheOthers)
{
    struct Case {
        const char* name;
        int wholeRequests; // sent before the broken tail
        int tailBytes;
        bool clientCloses; // the client ends after the tail instead of waiting
    };
    for (const Case& c : {Case{"half request, then silence", 0, 5, false},
                          Case{"ends in the middle of a request", 0, 7, true},
                          Case{"a whole request, then half of one", 1, 11, false}}) {
        SCOPED_TRACE(c.name);
        calls.clear();
        const auto result = WhileServing([&] {
            ControlClientConnection broken, other;
            std::pair<bool, std::optional<int32_t>> r{false, std::nullopt};
            if (!broken.Connect(path) || !other.Connect(path))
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
                r.first = broken.ClosedByPlayer(5000) && waited.elapsed() >= 1000;
            }
            r.second = other.Request(6137, 0, 1);
            return r;
        });
        EXPECT_TRUE(result.first);
        EXPECT_EQ(result.second, 6138) << "the other client is still served";
        EXPECT_EQ(calls.size(), size_t(c.wholeRequests) + 1) << "nothing handled for the broken tail";
    }
    WhileServing([] { QThread::msleep(50); return 0; });
    EXPECT_EQ(server->ConnectionCount(), 0);
}

TEST_F(ControlSocketServerTest, NeverHandlesARequestInsideAnotherOrInsideAModalLoop)
{
    // The first request runs an event loop of its own (as a dialog it opens would); a second
    // client's request arrives meanwhile and waits for the first to end.
    std::vector<QString> log;
    std::atomic<bool> firstRunning = false;
    Serve([&](int32_t m, int32_t, int32_t) {
        log.push_back(QStringLiteral("begin %1").arg(m));
        if (m == 1) {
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
            return a.Connect(path) ? a.Request(1, 0, 0) : std::nullopt;
        });
        while (!firstRunning)
            QThread::msleep(1);
        ControlClientConnection b;
        const auto second = b.Connect(path) ? b.Request(2, 0, 0) : std::nullopt;
        return std::make_pair(first.get(), second);
    });
    EXPECT_EQ(answers.first, 1);
    EXPECT_EQ(answers.second, 2);
    EXPECT_EQ(log, (std::vector<QString>{"begin 1", "end 1", "begin 2", "end 2"}));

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
            return c.Connect(path) ? c.Request(9, 0, 0) : std::nullopt;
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
    EXPECT_EQ(answer.get(), 9);
    EXPECT_TRUE(handled);
    EXPECT_FALSE(handledInsideModal);
}

TEST_F(ControlSocketServerTest, LeavesALivePlayersSocketAloneAndReplacesAStaleOne)
{
    ControlSocketServer second([](int32_t, int32_t, int32_t) { return 0; });
    EXPECT_FALSE(second.Listen(path)) << "another player serves there";
    server.reset();
    EXPECT_FALSE(QFile::exists(path)) << "an ending server removes its socket";

    // A socket file left by a player that crashed: bound, never listened on, closed.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(second.Listen(path));
    const auto answer = WhileServing([this] {
        ControlClientConnection c;
        return c.Connect(path) ? c.Request(6137, 0, 0) : std::nullopt;
    });
    EXPECT_EQ(answer, 0);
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
    EXPECT_EQ(ControlSocketPath(), folder.file("runtime/control"));

    const QString fresh = folder.file("a/b/control");
    EXPECT_TRUE(PrepareControlSocketFolder(fresh));
    EXPECT_EQ(Mode(folder.file("a/b")), 0700u);

    ASSERT_TRUE(QDir().mkpath(folder.file("open")));
    ASSERT_EQ(::chmod(QFile::encodeName(folder.file("open")).constData(), 0777), 0);
    EXPECT_TRUE(PrepareControlSocketFolder(folder.file("open/control")));
    EXPECT_EQ(Mode(folder.file("open")), 0700u);

    ASSERT_TRUE(QFile::link(folder.file("open"), folder.file("link")));
    EXPECT_FALSE(PrepareControlSocketFolder(folder.file("link/control")));

    if (::geteuid() == 0) {
        ASSERT_TRUE(QDir().mkpath(folder.file("foreign")));
        ASSERT_EQ(::chown(QFile::encodeName(folder.file("foreign")).constData(), 65534, 65534), 0);
        EXPECT_FALSE(PrepareControlSocketFolder(folder.file("foreign/control")));
    }

    qputenv("XDG_RUNTIME_DIR", "/run/user/1000/");
    EXPECT_EQ(ControlSocketPath(), "/run/user/1000/morvex4/control");
    qunsetenv("XDG_RUNTIME_DIR");
}
