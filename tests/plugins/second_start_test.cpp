// A second start of the program: which of its arguments go to the running player and how, and
// what it finds at the socket: nothing, a socket left by a killed player, a player that takes
// no answerable request, or a player that takes the files.
#include "plugins/control_protocol.h"
#include "plugins/control_socket_path.h"
#include "plugins/control_socket_server.h"
#include "plugins/second_start.h"
#include "tests/support/temp_program_folder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace morvex;

namespace {

// A socket at `path`: bound and closed (left by a killed player), or listened on and never served.
int BindSocket(const QString& path, bool listening)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || (listening && ::listen(fd, 4) != 0)) {
        ::close(fd);
        return -1;
    }
    if (!listening) {
        ::close(fd);
        return 0;
    }
    return fd;
}

} // namespace

TEST(SecondStart, HandsOverTheFilesAsTheRunningPlayerMustSeeThem)
{
    struct Case {
        const char* name;
        std::vector<const char*> arguments;
        bool handsOver;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {"no arguments", {}, true, {}},
        {"relative, absolute and an address",
         {"song.mp3", "../b/c.ogg", "/m/d.flac", "http://radio.example/s"},
         true,
         {"/home/u/music/song.mp3", "/home/u/music/../b/c.ogg", "/m/d.flac", "http://radio.example/s"}},
        {"an address in any letter case; another scheme is a name, as at a start",
         {"MMS://radio.example/s", "https://radio.example/a.mp3"},
         true,
         {"MMS://radio.example/s", "/home/u/music/https://radio.example/a.mp3"}},
        {"an empty argument", {"", "a.mp3"}, true, {"/home/u/music/a.mp3"}},
        {"an option asks for a player of its own", {"a.mp3", "-platform", "xcb"}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<char*> argv{const_cast<char*>("morvex4")};
        for (const char* argument : c.arguments)
            argv.push_back(const_cast<char*>(argument));
        std::vector<std::string> files{"left over"};
        EXPECT_EQ(HandOverArguments(int(argv.size()), argv.data(), "/home/u/music", files), c.handsOver);
        if (c.handsOver) {
            EXPECT_EQ(files, c.files);
        }
    }
}

TEST(SecondStart, FindsNoPlayerWhereNoneServesAndWaitsNoLongerThanItsWait)
{
    test::TempProgramFolder folder;
    const QString path = folder.file("runtime/control");
    ASSERT_TRUE(PrepareControlSocketFolder(path));
    EXPECT_EQ(HandOverToRunningPlayer(path.toStdString(), {"/m/a.mp3"}, 1000), HandOverResult::NoPlayer) << "no socket";

    ASSERT_EQ(BindSocket(path, false), 0);
    EXPECT_EQ(HandOverToRunningPlayer(path.toStdString(), {"/m/a.mp3"}, 1000), HandOverResult::NoPlayer)
        << "the socket of a killed player";
    ASSERT_EQ(::unlink(QFile::encodeName(path).constData()), 0);

    const int frozen = BindSocket(path, true);
    ASSERT_GE(frozen, 0);
    EXPECT_EQ(HandOverToRunningPlayer(path.toStdString(), {"/m/a.mp3"}, 300), HandOverResult::NoAnswer);
    ::close(frozen);
}

TEST(SecondStart, ARunningPlayerTakesTheFiles)
{
    test::TempProgramFolder folder;
    const QString path = folder.file("runtime/control");
    ASSERT_TRUE(PrepareControlSocketFolder(path));
    std::vector<QStringList> handedOver;
    ControlSocketServer server([](int32_t, int32_t, int32_t) { return 0; },
                               [&](const QStringList& files) { handedOver.push_back(files); });
    ASSERT_TRUE(server.Listen(path));
    auto result = std::async(std::launch::async, [&] {
        return HandOverToRunningPlayer(path.toStdString(), {"/m/a.mp3", "/m/b.mp3"}, 5000);
    });
    QElapsedTimer waited;
    waited.start();
    while ((result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready || handedOver.empty())
           && waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    EXPECT_EQ(result.get(), HandOverResult::Taken);
    ASSERT_EQ(handedOver.size(), 1u);
    EXPECT_EQ(handedOver[0], (QStringList{"/m/a.mp3", "/m/b.mp3"}));
}
