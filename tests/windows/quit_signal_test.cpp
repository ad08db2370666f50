// Ending the program with a signal: the built program is copied into a fresh program folder (it
// finds its settings beside itself), started, and sent SIGINT, SIGTERM or SIGHUP after its
// start, or while its default playlist loads; it must end normally after its close query wrote
// the settings and the default playlist. (A signal before its windows exist ends it at once:
// tests/core/quit_signals_test.cpp.)
#include "playlist/playlist_stream.h"
#include "tests/support/temp_program_folder.h"

#include <QDateTime>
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

// The built program in a fresh folder, with settings that show no splash, an empty library and
// a default playlist that is a pipe the test feeds: started, it waits in the playlist's load
// (its windows made) until the test writes the playlist and closes the pipe.
class StartingProgram {
public:
    StartingProgram()
    {
        const QString program = folder.file("morvex4");
        // A hard link where the file system allows it; the program reads its folder from its
        // own path, so a symbolic link would not do.
        if (::link(MORVEX_PROGRAM_BINARY, program.toLocal8Bit().constData()) != 0)
            QFile::copy(QStringLiteral(MORVEX_PROGRAM_BINARY), program);
        WriteAll(folder.file("morvex4.ini"), "[Settings]\nOptions_ShowSplashScreen=0\n");
        WriteAll(folder.file("morvex4.SDB"), ""); // an empty library loads without a message
        QFile settings(folder.file("morvex4.ini"));
        if (settings.open(QIODevice::ReadWrite))
            settings.setFileTime(past, QFileDevice::FileModificationTime);
        const QByteArray playlist = folder.file("morvex4.VXL").toLocal8Bit();
        ::mkfifo(playlist.constData(), 0600);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, {});
        process.waitForStarted(10000);
        // The write end opens once the program opened the read end.
        QElapsedTimer waited;
        waited.start();
        while ((m_pipe = ::open(playlist.constData(), O_WRONLY | O_NONBLOCK)) < 0 && errno == ENXIO
               && process.state() == QProcess::Running && waited.elapsed() < 60000)
            QThread::msleep(10);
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

    bool loadingPlaylist() const { return m_pipe >= 0; }
    void feedPlaylist(const QByteArray& bytes)
    {
        ::fcntl(m_pipe, F_SETFL, 0);
        EXPECT_EQ(::write(m_pipe, bytes.constData(), size_t(bytes.size())), bytes.size());
        ::close(m_pipe);
        m_pipe = -1;
    }
    void signal(int number) { ::kill(static_cast<pid_t>(process.processId()), number); }

    // After the program ended: it ended normally, its close query wrote every setting (not
    // only the one the test put there) and saved the playlist it loaded.
    void expectShutDown(const QByteArray& playlist)
    {
        const bool finished = process.waitForFinished(30000);
        ASSERT_TRUE(finished);
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        QFile settings(folder.file("morvex4.ini"));
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
        const QByteArray written = settings.readAll();
        EXPECT_TRUE(written.contains("Options_DeckLeft=")) << written.left(200).constData();
        EXPECT_TRUE(written.contains("Options_ShowSplashScreen=0"));
        EXPECT_GT(QFileInfo(settings).lastModified(), past.addSecs(3600));
        QFile saved(folder.file("morvex4.VXL"));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), playlist);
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

// Once the start is through, each signal runs the close query.
class QuitSignal : public testing::TestWithParam<int> {};

TEST_P(QuitSignal, RunsTheCloseQueryAndEndsNormally)
{
    StartingProgram program;
    ASSERT_TRUE(program.loadingPlaylist()) << "the program never read its default playlist";
    program.feedPlaylist(QByteArray());   // an empty playlist loads without a message
    program.signal(GetParam());
    program.expectShutDown(QByteArray());
}

// A signal while the default playlist still loads: the handler is already in place (it is
// installed before anything that can take long), the signal waits until the event loop runs,
// and then the shut-down saves the playlist that was loaded.
TEST(QuitSignalInTheStart, WaitsForTheLoadAndEndsTheProgramNormally)
{
    StartingProgram program;
    ASSERT_TRUE(program.loadingPlaylist()) << "the program never read its default playlist";
    EXPECT_TRUE(Catches(program.process.processId(), SIGTERM)) << "no handler while the start goes on";
    program.signal(SIGTERM);
    QThread::msleep(100);
    EXPECT_EQ(program.process.state(), QProcess::Running);
    const QByteArray playlist = OneRowPlaylist();
    program.feedPlaylist(playlist);
    program.expectShutDown(playlist);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignal, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGINT ? "SIGINT" : info.param == SIGTERM ? "SIGTERM" : "SIGHUP");
                         });
