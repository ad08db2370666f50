// `morvex4 --control NUMBER [LPARAM]` against the built program: with no player running, against
// a running player (offscreen, null audio device) through to its close, and as another user,
// whom the player refuses. The program is linked into a fresh program folder, where it keeps its
// settings and its socket.
#include "tests/support/temp_program_folder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace morvex;

namespace {

struct ClientRun {
    int exitCode = -1;
    QString out, err;
};

class ControlClient : public testing::Test {
protected:
    void SetUp() override
    {
        program = folder.file("morvex4");
        // The program finds its folder from its own path, so it is a hard link or a copy.
        if (::link(MORVEX_PROGRAM_BINARY, program.toLocal8Bit().constData()) != 0) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(MORVEX_PROGRAM_BINARY), program));
        }
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    }

    ClientRun Run(const QStringList& arguments, const QString& runner = QString(), const QStringList& runnerArgs = {})
    {
        QProcess client;
        client.setProcessEnvironment(environment);
        if (runner.isEmpty())
            client.start(program, arguments);
        else
            client.start(runner, runnerArgs + QStringList{program} + arguments);
        ClientRun run;
        if (!client.waitForFinished(30000)) {
            client.kill();
            client.waitForFinished();
            return run;
        }
        run.exitCode = client.exitStatus() == QProcess::NormalExit ? client.exitCode() : -2;
        run.out = QString::fromUtf8(client.readAllStandardOutput());
        run.err = QString::fromUtf8(client.readAllStandardError());
        return run;
    }

    void Write(const char* name, const QByteArray& data)
    {
        QFile file(folder.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    test::TempProgramFolder folder;
    QString program;
    QProcessEnvironment environment;
};

} // namespace

TEST_F(ControlClient, SaysSoWhenNoPlayerRunsAndRefusesAWrongCommandLine)
{
    const ClientRun none = Run({"--control", "6137"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "No player is running.\n");
    EXPECT_FALSE(QFileInfo::exists(folder.file("morvex4.ini"))) << "the client starts no player";

    for (const QStringList& wrong : {QStringList{"--control"}, QStringList{"--control", "play"},
                                     QStringList{"--control", "6138", "30", "1"}, QStringList{"--control", "99999999999"}}) {
        const ClientRun run = Run(wrong);
        EXPECT_EQ(run.exitCode, 2) << wrong.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("Usage: ")) << run.err.toStdString();
    }
}

TEST_F(ControlClient, DrivesTheRunningPlayerRefusesAnotherUserAndClosesIt)
{
    Write("morvex4.ini", "[Settings]\nOptions_ShowSplashScreen=0\n");
    Write("morvex4.VXL", "");
    Write("morvex4.SDB", "");
    QProcess player;
    player.setProcessEnvironment(environment);
    player.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    player.start(program, {});
    ASSERT_TRUE(player.waitForStarted(10000));

    // Until the first show has bound the click procedures, a set does nothing and reads 0.
    QElapsedTimer waited;
    waited.start();
    ClientRun read;
    do {
        Run({"--control", "6138", "30"});
        read = Run({"--control", "6137"});
    } while (read.out != "30\n" && player.state() == QProcess::Running && waited.elapsed() < 60000);
    EXPECT_EQ(read.exitCode, 0);
    EXPECT_EQ(read.out, "30\n");

    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (::geteuid() == 0 && !setpriv.isEmpty()) {
        // Open the way to the socket for everyone, so only the player's own check stands.
        for (const char* path : {"", "runtime", "runtime/control"})
            ASSERT_EQ(::chmod(QFile::encodeName(folder.file(path)).constData(), 0777), 0) << path;
        ::chmod(QFile::encodeName(program).constData(), 0755);
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        const ClientRun stranger =
            Run({"--control", "6138", "90"}, setpriv, {"--reuid=65534", "--regid=65534", "--clear-groups"});
        EXPECT_EQ(stranger.exitCode, 1);
        EXPECT_EQ(stranger.err, "The player did not answer.\n") << "connected, then refused";
        EXPECT_EQ(Run({"--control", "6137"}).out, "30\n") << "the stranger's set did nothing";
    }

    const ClientRun close = Run({"--control", "6123"});
    EXPECT_EQ(close.exitCode, 0);
    const bool finished = player.waitForFinished(30000);
    if (!finished)
        player.kill();
    ASSERT_TRUE(finished);
    EXPECT_EQ(player.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(player.exitCode(), 0);
    QFile settings(folder.file("morvex4.ini"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("Options_VolumeButtonCurrValue=30"));
    EXPECT_FALSE(QFileInfo::exists(folder.file("runtime/control"))) << "the socket goes with the player";
}
