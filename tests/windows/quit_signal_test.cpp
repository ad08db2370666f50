// Ending the program with a signal: the built program is placed in a fresh program folder (it
// finds its settings beside itself), started, and sent SIGINT, SIGTERM or SIGHUP. Before its
// windows exist a signal ends it at once and nothing is written; from then on (while the default
// playlist loads, while a start-up box waits, once it runs) it ends normally after its close
// query wrote the settings and the default playlist.
//
// The test knows where the program is by making one of its files a pipe: the program waits in
// reading it until the test writes the bytes and closes the pipe.
#include "playlist/playlist_stream.h"
#include "tests/support/temp_program_folder.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace morvex;

namespace {

void WriteAll(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// True once the process catches `signal` (its bit in SigCgt of /proc/<pid>/status).
bool Catches(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

std::string SignalName(const testing::TestParamInfo<int>& info)
{
    return info.param == SIGINT ? "SIGINT" : info.param == SIGTERM ? "SIGTERM" : "SIGHUP";
}

// The built program in a fresh folder, started offscreen with the files the test put there.
class StartingProgram {
public:
    StartingProgram()
    {
        // A hard link where the file system allows it; the program reads its folder from its
        // own path, so a symbolic link would not do.
        const QString program = folder.file("morvex4");
        if (::link(MORVEX_PROGRAM_BINARY, program.toLocal8Bit().constData()) != 0) {
            EXPECT_TRUE(QFile::copy(QStringLiteral(MORVEX_PROGRAM_BINARY), program));
        }
    }
    ~StartingProgram()
    {
        if (m_pipe >= 0)
            ::close(m_pipe);
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }

    // Settings that show no splash (written a day ago, so their rewrite shows), an empty library
    // and empty encoder and server lists: nothing at start asks anything.
    void writeQuietFiles()
    {
        WriteAll(folder.file("morvex4.ini"), "[Settings]\nOptions_ShowSplashScreen=0\n");
        WriteAll(folder.file("morvex4.SDB"), "");
        WriteAll(folder.file("morvex4encoders.ini"), "");
        WriteAll(folder.file("morvex4freedbservers.ini"), "");
        QFile settings(folder.file("morvex4.ini"));
        if (settings.open(QIODevice::ReadWrite))
            settings.setFileTime(past, QFileDevice::FileModificationTime);
    }

    // Starts the program; with `pipeName`, that file is a pipe and the start returns once the
    // program waits in reading it.
    void start(const char* pipeName = nullptr)
    {
        QByteArray pipePath;
        if (pipeName) {
            pipePath = folder.file(pipeName).toLocal8Bit();
            QFile::remove(QString::fromLocal8Bit(pipePath));
            ASSERT_EQ(::mkfifo(pipePath.constData(), 0600), 0);
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(folder.file("morvex4"), {});
        ASSERT_TRUE(process.waitForStarted(10000));
        if (!pipeName)
            return;
        // The write end opens once the program opened the read end.
        QElapsedTimer waited;
        waited.start();
        while ((m_pipe = ::open(pipePath.constData(), O_WRONLY | O_NONBLOCK)) < 0 && errno == ENXIO
               && process.state() == QProcess::Running && waited.elapsed() < 60000)
            QThread::msleep(10);
        ASSERT_GE(m_pipe, 0) << "the program never read " << pipeName;
    }

    void feedPipe(const QByteArray& bytes)
    {
        ::fcntl(m_pipe, F_SETFL, 0);
        EXPECT_EQ(::write(m_pipe, bytes.constData(), size_t(bytes.size())), bytes.size());
        ::close(m_pipe);
        m_pipe = -1;
    }
    void signal(int number) { ::kill(static_cast<pid_t>(process.processId()), number); }

    void expectEndsNormally()
    {
        const bool finished = process.waitForFinished(30000);
        ASSERT_TRUE(finished);
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
    }

    // The close query wrote every setting, not only the ones the test put there.
    QByteArray settingsWritten() const
    {
        QFile settings(folder.file("morvex4.ini"));
        EXPECT_TRUE(settings.open(QIODevice::ReadOnly));
        const QByteArray written = settings.readAll();
        EXPECT_TRUE(written.contains("Options_DeckLeft=")) << written.left(200).constData();
        return written;
    }

    // After the program ended: it ended normally, wrote its settings and saved the playlist it
    // loaded.
    void expectShutDown(const QByteArray& playlist)
    {
        ASSERT_NO_FATAL_FAILURE(expectEndsNormally());
        EXPECT_TRUE(settingsWritten().contains("Options_ShowSplashScreen=0"));
        EXPECT_GT(QFileInfo(folder.file("morvex4.ini")).lastModified(), past.addSecs(3600));
        QFile saved(folder.file("morvex4.VXL"));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), playlist);
    }

    QStringList folderEntries() const
    {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    test::TempProgramFolder folder;
    QProcess process;
    const QDateTime past = QDateTime::currentDateTime().addDays(-1);

private:
    int m_pipe = -1;
};

QByteArray OneRowPlaylist()
{
    TPlayListBoxItem item;
    item.FullPathAndFilename = QStringLiteral("/nowhere/song.mp3");
    item.ArtistName = QStringLiteral("Band");
    item.TitleName = QStringLiteral("Song");
    item.TagsRead = true;
    QByteArray bytes;
    WritePlaylistItem(bytes, item);
    return bytes;
}

} // namespace

// Before the windows exist (here: the program waits in reading its settings file, a pipe) a
// signal ends the program at once by its own action: no shut-down runs, nothing is written, no
// working folder is made.
class QuitSignalBeforeTheWindows : public testing::TestWithParam<int> {};

TEST_P(QuitSignalBeforeTheWindows, EndsTheProgramAtOnceWritingNothing)
{
    StartingProgram program;
    ASSERT_NO_FATAL_FAILURE(program.start("morvex4.ini"));
    const QStringList before = program.folderEntries();
    EXPECT_TRUE(Catches(program.process.processId(), GetParam())) << "no handler early in the start";
    program.signal(GetParam());
    ASSERT_TRUE(program.process.waitForFinished(30000)) << "the signal was held until the settings came";
    EXPECT_EQ(program.process.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(program.process.exitCode(), GetParam()) << "ended by another signal";
    EXPECT_EQ(program.folderEntries(), before);
    struct stat settings {};
    ASSERT_EQ(::stat(program.folder.file("morvex4.ini").toLocal8Bit().constData(), &settings), 0);
    EXPECT_TRUE(S_ISFIFO(settings.st_mode)) << "the settings were written";
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalBeforeTheWindows, testing::Values(SIGINT, SIGTERM, SIGHUP), SignalName);

// Once the start is through the windows, each signal runs the close query.
class QuitSignal : public testing::TestWithParam<int> {};

TEST_P(QuitSignal, RunsTheCloseQueryAndEndsNormally)
{
    StartingProgram program;
    program.writeQuietFiles();
    ASSERT_NO_FATAL_FAILURE(program.start("morvex4.VXL"));
    program.feedPipe(QByteArray()); // an empty playlist loads without a message
    program.signal(GetParam());
    program.expectShutDown(QByteArray());
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignal, testing::Values(SIGINT, SIGTERM, SIGHUP), SignalName);

// A signal while the default playlist still loads: the handler is in place, the signal waits
// until the load is through, and then the shut-down saves the playlist that was loaded.
TEST(QuitSignalInTheStart, WaitsForTheLoadAndEndsTheProgramNormally)
{
    StartingProgram program;
    program.writeQuietFiles();
    ASSERT_NO_FATAL_FAILURE(program.start("morvex4.VXL"));
    EXPECT_TRUE(Catches(program.process.processId(), SIGTERM)) << "no handler while the start goes on";
    program.signal(SIGTERM);
    QThread::msleep(100);
    EXPECT_EQ(program.process.state(), QProcess::Running);
    const QByteArray playlist = OneRowPlaylist();
    program.feedPipe(playlist);
    program.expectShutDown(playlist);
}

// The first start in a fresh folder waits on "Loading Playlist Failed..." (no default playlist
// yet): a log-out then closes the box, lets the start-up finish and ends the program cleanly.
TEST(QuitSignalAtFirstStart, EndsTheProgramWhileTheFirstBoxWaits)
{
    StartingProgram program;
    ASSERT_NO_FATAL_FAILURE(program.start());
    // The working folders are made right after the windows; the box comes soon after.
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(program.folder.file("cdartwork")) && program.process.state() == QProcess::Running
           && waited.elapsed() < 60000)
        QThread::msleep(10);
    ASSERT_TRUE(QFileInfo::exists(program.folder.file("cdartwork")));
    QThread::msleep(1500);
    program.signal(SIGTERM);
    ASSERT_NO_FATAL_FAILURE(program.expectEndsNormally());
    program.settingsWritten();
    EXPECT_TRUE(QFile::exists(program.folder.file("morvex4.VXL")));
}
