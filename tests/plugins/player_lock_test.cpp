// The player's lock: one opening of it holds it at a time, in this process as in another; a
// program its holder starts (an encoder) does not keep it; and there is none where the socket's
// folder is not private or the lock's name is taken by something else.
#include "plugins/control_socket_path.h"
#include "plugins/player_lock.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace morvex;

extern char** environ;

TEST(PlayerLock, OneOpeningHoldsItUntilItIsClosedAndNoProgramItStartedKeepsIt)
{
    test::TempProgramFolder folder;
    const std::string socket = folder.File("runtime/control").toStdString();
    UniqueFd player = OpenPlayerLock(socket);
    ASSERT_EQ(TakePlayerLock(player), PlayerLockTake::Taken);
    const UniqueFd start = OpenPlayerLock(socket);
    EXPECT_EQ(TakePlayerLock(start), PlayerLockTake::Held);

    // A program the player starts runs on after it. It says when it runs: the kernel lets the
    // starting program go on a moment before the started one has closed what it does not inherit.
    int said[2];
    ASSERT_EQ(::pipe2(said, O_CLOEXEC), 0);
    const UniqueFd hear(said[0]);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, said[1], STDOUT_FILENO);
    pid_t child = -1;
    char shell[] = "sh", option[] = "-c", script[] = "echo && exec sleep 60";
    char* arguments[] = {shell, option, script, nullptr};
    const int spawned = ::posix_spawnp(&child, shell, &actions, nullptr, arguments, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(said[1]);
    ASSERT_EQ(spawned, 0);
    char line;
    ASSERT_EQ(::read(hear.Get(), &line, 1), 1);
    player.Reset();
    EXPECT_EQ(TakePlayerLock(start), PlayerLockTake::Taken) << "the started program holds the lock";
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

TEST(PlayerLock, ThereIsNoneWhereTheFolderIsNotPrivateOrTheNameIsTaken)
{
    test::TempProgramFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.File("elsewhere")));
    ASSERT_TRUE(QFile::link(folder.File("elsewhere"), folder.File("link")));
    ASSERT_TRUE(QDir().mkpath(folder.File("taken/player.lock")));
    ASSERT_TRUE(QDir().mkpath(folder.File("linked")));
    ASSERT_TRUE(QFile::link(folder.File("elsewhere/file"), folder.File("linked/player.lock")));
    for (const char* socket : {"link/control", "taken/control", "linked/control"}) {
        const UniqueFd lock = OpenPlayerLock(folder.File(socket).toStdString());
        EXPECT_FALSE(lock.IsValid()) << socket;
        EXPECT_EQ(TakePlayerLock(lock), PlayerLockTake::Unavailable) << socket;
    }
    EXPECT_FALSE(QFile::exists(folder.File("elsewhere/player.lock")));
    EXPECT_FALSE(QFile::exists(folder.File("elsewhere/file"))) << "made through the link";
}
