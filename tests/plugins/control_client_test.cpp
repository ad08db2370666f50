// `morvex4 --control NUMBER [LPARAM] [--wait SECONDS]` against the built program: with no player
// running, against a player that never answers, against a running player (offscreen, null
// audio device) through to its close, and as another user, whom the player refuses; and a second
// start of the program while a player runs or is starting. The program is linked into a fresh
// program folder, where it keeps its settings and its socket.
#include "tests/platform/bass/audio_fixtures.h"
#include "tests/support/held_open.h"
#include "tests/support/temp_program_folder.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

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
        program = folder.File("morvex4");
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

    // Starts the program in the folder, with its settings and without the first start's boxes.
    void StartProgram(QProcess& process, const QStringList& arguments, const QProcessEnvironment& processEnvironment)
    {
        Write("morvex4.ini", "[Settings]\nOptions_ShowSplashScreen=0\n");
        Write("morvex4.VXL", "");
        Write("morvex4.SDB", "");
        process.setProcessEnvironment(processEnvironment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForStarted(10000));
    }

    // Starts the player and waits until its control answers.
    void StartPlayer(QProcess& player, const QStringList& arguments = {})
    {
        ASSERT_NO_FATAL_FAILURE(StartProgram(player, arguments, environment));
        ASSERT_NO_FATAL_FAILURE(WaitUntilAnswering(player));
    }

    // Until the first show has bound the click procedures, a set does nothing and reads 0.
    void WaitUntilAnswering(const QProcess& player)
    {
        QElapsedTimer waited;
        waited.start();
        ClientRun read;
        do {
            Run({"--control", "6138", "30"});
            read = Run({"--control", "6137"});
        } while (read.out != "30\n" && player.state() == QProcess::Running && waited.elapsed() < 60000);
        ASSERT_EQ(read.out, "30\n");
    }

    void ClosePlayer(QProcess& player)
    {
        EXPECT_EQ(Run({"--control", "6123"}).exitCode, 0);
        const bool finished = player.waitForFinished(30000);
        if (!finished)
            player.kill();
        ASSERT_TRUE(finished);
        EXPECT_EQ(player.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(player.exitCode(), 0);
    }

    void Write(const char* name, const QByteArray& data)
    {
        QFile file(folder.File(name));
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
    EXPECT_FALSE(QFileInfo::exists(folder.File("morvex4.ini"))) << "the client starts no player";

    for (const QStringList& wrong :
         {QStringList{"--control"}, QStringList{"--control", "play"}, QStringList{"--control", "6138", "30", "1"},
          QStringList{"--control", "99999999999"}, QStringList{"--control", "6137", "--wait"},
          QStringList{"--control", "6137", "--wait", "-1"}, QStringList{"--control", "6137", "--wait", "soon"},
          QStringList{"--control", "6137", "--wait", "1", "2"}}) {
        const ClientRun run = Run(wrong);
        EXPECT_EQ(run.exitCode, 2) << wrong.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("Usage: ")) << run.err.toStdString();
    }
}

// Help and a wrong option print the one usage and start nothing, whether a player runs or not
// (here none does; the running player's case is below).
TEST_F(ControlClient, HelpAndAWrongOptionPrintTheUsageAndStartNothing)
{
    for (const char* help : {"--help", "-h"}) {
        const ClientRun run = Run({"a.wav", help});
        EXPECT_EQ(run.exitCode, 0) << help;
        EXPECT_TRUE(run.out.startsWith("Usage: " + program + " [FILE|ADDRESS]...\n")) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(program + " --control NUMBER [LPARAM] [--wait SECONDS]\n"))
            << run.out.toStdString();
        EXPECT_EQ(run.err, "");
    }
    const QString usage = Run({"--help"}).out;
    for (const QStringList& wrong : {QStringList{"--bogus"}, QStringList{"--version"}, QStringList{"-"},
                                     QStringList{"a.wav", "-x"}, QStringList{"a.wav", "--control", "6137"}}) {
        const ClientRun run = Run(wrong);
        EXPECT_EQ(run.exitCode, 2) << wrong.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(program + ": ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith("\n" + usage)) << run.err.toStdString();
        EXPECT_EQ(run.out, "");
    }
    EXPECT_FALSE(QFileInfo::exists(folder.File("morvex4.ini"))) << "a player started";
    EXPECT_FALSE(QFileInfo::exists(folder.File("runtime/control"))) << "a player started";
}

TEST_F(ControlClient, DrivesTheRunningPlayerRefusesAnotherUserAndClosesIt)
{
    QProcess player;
    ASSERT_NO_FATAL_FAILURE(StartPlayer(player));

    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (::geteuid() == 0 && !setpriv.isEmpty()) {
        // Open the way to the socket for everyone, so only the player's own check stands.
        for (const char* path : {"", "runtime", "runtime/control"})
            ASSERT_EQ(::chmod(QFile::encodeName(folder.File(path)).constData(), 0777), 0) << path;
        ::chmod(QFile::encodeName(program).constData(), 0755);
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        const ClientRun stranger =
            Run({"--control", "6138", "90"}, setpriv, {"--reuid=65534", "--regid=65534", "--clear-groups"});
        EXPECT_EQ(stranger.exitCode, 3);
        EXPECT_EQ(stranger.err, "The player did not answer.\n") << "connected, then refused";
        EXPECT_EQ(Run({"--control", "6137"}).out, "30\n") << "the stranger's set did nothing";
    }

    // A number outside the table gets 0, as the player answers what it has no action for.
    const ClientRun unknown = Run({"--control", "42", "7"});
    EXPECT_EQ(unknown.exitCode, 0);
    EXPECT_EQ(unknown.out, "0\n");

    ASSERT_NO_FATAL_FAILURE(ClosePlayer(player));
    QFile settings(folder.File("morvex4.ini"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("Options_VolumeButtonCurrValue=30"));
    EXPECT_FALSE(QFileInfo::exists(folder.File("runtime/control"))) << "the socket goes with the player";
}

// What the program folder holds: every file's name, size and time of change.
QStringList FolderState(const QString& folder)
{
    QStringList state;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        state.append(file.filePath() + ' ' + QString::number(file.size()) + ' '
                     + QString::number(file.lastModified().toMSecsSinceEpoch()));
    }
    state.sort();
    return state;
}

TEST_F(ControlClient, GivesUpOnAPlayerThatDoesNotAnswerAndLoadsNothingOfThePlayerMeanwhile)
{
    // A player that takes connections and answers nothing (frozen, or its requests held by a
    // dialog): a socket listened on and never served.
    ASSERT_TRUE(QDir().mkpath(folder.File("runtime")));
    ASSERT_EQ(::chmod(QFile::encodeName(folder.File("runtime")).constData(), 0700), 0);
    const int silent = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(folder.File("runtime/control"));
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(silent, 4), 0);

    QProcess client;
    client.setProcessEnvironment(environment);
    client.start(program, {"--control", "6128", "--wait", "1.5"});
    ASSERT_TRUE(client.waitForStarted(10000));
    // While it waits, the client has mapped no library of the toolkit, the audio or the player.
    QThread::msleep(500);
    QFile maps(QStringLiteral("/proc/%1/maps").arg(client.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    for (const char* library : {"libQt6", "libavcodec", "libSDL2", "libopenmpt", "libmorvex4player"})
        EXPECT_FALSE(mapped.contains(library)) << library;

    const bool finished = client.waitForFinished(10000);
    if (!finished)
        client.kill();
    ASSERT_TRUE(finished) << "the client waits for ever";
    EXPECT_EQ(client.exitCode(), 3);
    EXPECT_EQ(client.readAllStandardError(), "The player did not answer.\n");
    EXPECT_EQ(client.readAllStandardOutput(), "");

    // Earlier calls have filled the frozen player's queue of connections: a new one is not even
    // taken, and the client still gives up in time.
    std::vector<int> waiting;
    for (int i = 0; i < 1000; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            break;
        }
        waiting.push_back(fd);
    }
    const ClientRun full = Run({"--control", "6137", "--wait", "0.5"});
    // A second start does not start a player beside the one that does not answer: when both
    // ended, the last would write over the other's files.
    const ClientRun second = Run({"a.wav"});
    for (const int fd : waiting)
        ::close(fd);
    ::close(silent);
    EXPECT_EQ(full.exitCode, 3) << "the queue took " << waiting.size();
    EXPECT_EQ(full.err, "The player did not answer.\n");
    EXPECT_EQ(second.exitCode, 3);
    EXPECT_EQ(second.err, "The running player did not answer.\n");
    EXPECT_FALSE(QFileInfo::exists(folder.File("morvex4.ini"))) << "a second player started";
}

// Files whose names begin with '-' reach the playlist at the start and at a second start alike
// (after "--", or as ./-name); help or a wrong option while the player runs hands nothing over.
TEST_F(ControlClient, ASecondStartHandsItsFilesToTheRunningPlayerAndTouchesNothing)
{
    ASSERT_TRUE(QDir().mkpath(folder.File("music")));
    for (const char* name : {"-first.wav", "one.wav", "-two.wav", "-three.wav"})
        test::WriteWav(folder.File("music/").toStdString() + name, 8000, 2, 8000 * 2, test::Sine(440, 8000, 0.3));
    QProcess player;
    player.setWorkingDirectory(folder.File("music"));
    ASSERT_NO_FATAL_FAILURE(StartPlayer(player, {"--", "-first.wav"}));
    const QStringList before = FolderState(folder.Path());

    // Started from the music folder with relative names, as a shell would.
    const auto secondStart = [&](const QStringList& arguments) {
        QProcess second;
        second.setProcessEnvironment(environment);
        second.setWorkingDirectory(folder.File("music"));
        second.start(program, arguments);
        const bool ended = second.waitForFinished(30000);
        if (!ended)
            second.kill();
        EXPECT_TRUE(ended) << "a second player started: " << arguments.join(' ').toStdString();
        return ended ? second.exitCode() : -1;
    };
    EXPECT_EQ(secondStart({"one.wav", "./-three.wav", "--", "-two.wav"}), 0);
    EXPECT_EQ(secondStart({"--help"}), 0);
    EXPECT_EQ(secondStart({"-h", "one.wav"}), 0);
    EXPECT_EQ(secondStart({"--bogus", "one.wav"}), 2);
    EXPECT_EQ(secondStart({"-"}), 2);
    EXPECT_EQ(FolderState(folder.Path()), before) << "a second start touched a file";
    EXPECT_EQ(player.state(), QProcess::Running);

    ASSERT_NO_FATAL_FAILURE(ClosePlayer(player));
    QFile playlist(folder.File("morvex4.VXL"));
    ASSERT_TRUE(playlist.open(QIODevice::ReadOnly));
    const QByteArray rows = playlist.readAll();
    for (const char* name : {"music/-first.wav", "music/one.wav", "music/./-three.wav", "music/-two.wav"})
        EXPECT_EQ(rows.count(QFile::encodeName(folder.File(name))), 1) << name;
}

// True once the running process has the file open.
bool HasOpen(qint64 pid, const QString& file)
{
    const QString target = QFileInfo(file).canonicalFilePath();
    QDirIterator descriptors(QStringLiteral("/proc/%1/fd").arg(pid), QDir::Files | QDir::System);
    while (!target.isEmpty() && descriptors.hasNext())
        if (QFileInfo(descriptors.next()).symLinkTarget() == target)
            return true;
    return false;
}

bool MapsThePlayer(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libmorvex4player");
}

// Starts made at nearly the same moment, as a file manager makes one for each file it opens:
// the first is held in its start as it reads its settings (where a box about them would wait),
// before it serves its socket, and the others are made meanwhile. Each hands its file to the
// first, once that one serves, and none becomes a player.
TEST_F(ControlClient, StartsMadeWhileThePlayerStartsHandItTheirFilesAndStartNoOtherPlayer)
{
    ASSERT_TRUE(QDir().mkpath(folder.File("music")));
    const QStringList songs{folder.File("music/a.wav"), folder.File("music/b.wav"), folder.File("music/c.wav")};
    for (const QString& song : songs)
        test::WriteWav(song.toStdString(), 8000, 2, 8000, test::Sine(440, 8000, 0.3));
    test::HeldOpen settingsRead(QStringLiteral("morvex4.ini"));
    QProcessEnvironment held = environment;
    settingsRead.AddTo(held);
    QProcess first;
    ASSERT_NO_FATAL_FAILURE(StartProgram(first, {songs[0]}, held));
    ASSERT_TRUE(settingsRead.WaitUntilHeld(first));

    std::vector<std::unique_ptr<QProcess>> others;
    for (const QString& song : songs.mid(1)) {
        others.push_back(std::make_unique<QProcess>());
        others.back()->setProcessEnvironment(environment);
        others.back()->start(program, {song});
        ASSERT_TRUE(others.back()->waitForStarted(10000));
    }
    // Each has made up its mind before the first goes on: it waits for the player whose lock it
    // found held, or it has become a player itself.
    const QString lock = folder.File("runtime/player.lock");
    for (const auto& other : others) {
        const qint64 pid = other->processId();
        QElapsedTimer waited; // only ends a run that would hang
        waited.start();
        while (!HasOpen(pid, lock) && !MapsThePlayer(pid) && other->state() == QProcess::Running
               && waited.elapsed() < 60000)
            QThread::msleep(10);
        ASSERT_FALSE(MapsThePlayer(pid)) << "a second player started";
        ASSERT_TRUE(HasOpen(pid, lock)) << "the start neither waits nor plays";
    }
    settingsRead.Release();

    for (const auto& other : others) {
        const bool ended = other->waitForFinished(90000);
        ASSERT_TRUE(ended) << "a start waits for ever";
        EXPECT_EQ(other->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(other->exitCode(), 0);
    }
    ASSERT_NO_FATAL_FAILURE(WaitUntilAnswering(first));
    ASSERT_NO_FATAL_FAILURE(ClosePlayer(first));
    QFile playlist(folder.File("morvex4.VXL"));
    ASSERT_TRUE(playlist.open(QIODevice::ReadOnly));
    const QByteArray rows = playlist.readAll();
    for (const QString& song : songs)
        EXPECT_EQ(rows.count(QFile::encodeName(song)), 1) << song.toStdString();
}
