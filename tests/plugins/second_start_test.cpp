// A second start of the program: what it finds at the socket: nothing, a socket left by a killed
// player, a player that takes no answerable request, or a player that takes the files; names
// too many for one hand-over; and, when another start holds the player's lock, what that one does
// meanwhile: it serves later, it ends, or it never answers.
#include "plugins/control_protocol.h"
#include "plugins/control_socket_path.h"
#include "plugins/control_socket_server.h"
#include "plugins/player_lock.h"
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

TEST(SecondStart, FindsNoPlayerWhereNoneServesAndWaitsNoLongerThanItsWait)
{
    test::TempProgramFolder folder;
    const QString path = folder.File("runtime/control");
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
    const QString path = folder.File("runtime/control");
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

    // More names than one hand-over carries are not sent: the start says so instead.
    const std::vector<std::string> tooMany(3, '/' + std::string(size_t(HandOverMaxBytes) / 3, 'a'));
    EXPECT_EQ(HandOverToRunningPlayer(path.toStdString(), tooMany, 5000), HandOverResult::TooLarge);
}

TEST(SecondStart, AStartThatFindsTheLockHeldWaitsForItsHolderToServeOrToEnd)
{
    test::TempProgramFolder folder;
    const QString path = folder.File("runtime/control");
    const std::string socket = path.toStdString();
    UniqueFd holder = OpenPlayerLock(socket);
    const UniqueFd start = OpenPlayerLock(socket);
    ASSERT_EQ(TakePlayerLock(holder), PlayerLockTake::Taken);
    ASSERT_EQ(TakePlayerLock(start), PlayerLockTake::Held);
    EXPECT_EQ(HandOverToLockHolder(start, socket, {"/m/a.mp3"}, 300), HandOverResult::NoAnswer)
        << "nothing served in the wait";

    // The holder serves, whenever in the wait that is.
    std::vector<QStringList> handedOver;
    auto server = std::make_unique<ControlSocketServer>([](int32_t, int32_t, int32_t) { return 0; },
                                                        [&](const QStringList& files) { handedOver.push_back(files); });
    auto result = std::async(std::launch::async, [&] {
        return HandOverToLockHolder(start, socket, {"/m/a.mp3", "/m/b.mp3"}, 60000);
    });
    ASSERT_TRUE(server->Listen(path));
    QElapsedTimer waited; // only ends a run that would hang
    waited.start();
    while ((result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready || handedOver.empty())
           && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(result.get(), HandOverResult::Taken);
    ASSERT_EQ(handedOver.size(), 1u);
    EXPECT_EQ(handedOver[0], (QStringList{"/m/a.mp3", "/m/b.mp3"}));

    // The holder ends without serving (again): the waiting start holds the lock now.
    server.reset();
    auto ended =
        std::async(std::launch::async, [&] { return HandOverToLockHolder(start, socket, {"/m/a.mp3"}, 60000); });
    holder.Reset();
    EXPECT_EQ(ended.get(), HandOverResult::NoPlayer);
    EXPECT_EQ(TakePlayerLock(OpenPlayerLock(socket)), PlayerLockTake::Held);
}
