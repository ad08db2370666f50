// Ending the program with a signal: the built program is placed in a fresh program folder (it
// finds its settings beside itself), started, and sent SIGINT, SIGTERM or SIGHUP. Before its
// windows exist a signal ends it at once and nothing is written; from then on (while the default
// playlist loads, while a start-up box waits, once it runs) it ends normally after its close
// query wrote the settings and the default playlist.
//
// The test knows where the program is by holding it at the open of one of its files, as a
// stuck mount would, until the test lets it go on.
#include "playlist/playlist_stream.h"
#include "tests/support/held_open.h"
#include "tests/support/temp_program_folder.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>

using namespace morvex;

namespace {

void WriteAll(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
        const QString program = folder.File("morvex4");
        if (::link(MORVEX_PROGRAM_BINARY, program.toLocal8Bit().constData()) != 0) {
            EXPECT_TRUE(QFile::copy(QStringLiteral(MORVEX_PROGRAM_BINARY), program));
        }
    }
    ~StartingProgram()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }

    // Settings that show no splash (written a day ago, so their rewrite shows), an empty library
    // and empty encoder and server lists: nothing at start asks anything.
    void WriteQuietFiles()
    {
        WriteAll(folder.File("morvex4.ini"), "[Settings]\nOptions_ShowSplashScreen=0\n");
        WriteAll(folder.File("morvex4.SDB"), "");
        WriteAll(folder.File("morvex4encoders.ini"), "");
        WriteAll(folder.File("morvex4freedbservers.ini"), "");
        QFile settings(folder.File("morvex4.ini"));
        if (settings.open(QIODevice::ReadWrite))
            settings.setFileTime(past, QFileDevice::FileModificationTime);
    }

    // Starts the program; with `heldName`, the start returns once the program is held at the
    // open of that file, until Release().
    void Start(const char* heldName = nullptr)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (heldName) {
            m_held = std::make_unique<test::HeldOpen>(QString::fromLatin1(heldName));
            m_held->AddTo(environment);
        }
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(folder.File("morvex4"), {});
        ASSERT_TRUE(process.waitForStarted(10000));
        if (heldName) {
            ASSERT_TRUE(m_held->WaitUntilHeld(process)) << "the program never opened " << heldName;
        }
    }

    void Release() { m_held->Release(); }
    void Signal(int number) { ::kill(static_cast<pid_t>(process.processId()), number); }

    void ExpectEndsNormally()
    {
        const bool finished = process.waitForFinished(30000);
        ASSERT_TRUE(finished);
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
    }

    // The close query wrote every setting, not only the ones the test put there.
    QByteArray SettingsWritten() const
    {
        QFile settings(folder.File("morvex4.ini"));
        EXPECT_TRUE(settings.open(QIODevice::ReadOnly));
        const QByteArray written = settings.readAll();
        EXPECT_TRUE(written.contains("Options_DeckLeft=")) << written.left(200).constData();
        return written;
    }

    // After the program ended: it ended normally, wrote its settings and saved the playlist it
    // loaded.
    void ExpectShutDown(const QByteArray& playlist)
    {
        ASSERT_NO_FATAL_FAILURE(ExpectEndsNormally());
        EXPECT_TRUE(SettingsWritten().contains("Options_ShowSplashScreen=0"));
        EXPECT_GT(QFileInfo(folder.File("morvex4.ini")).lastModified(), past.addSecs(3600));
        QFile saved(folder.File("morvex4.VXL"));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), playlist);
    }

    QStringList FolderEntries() const
    {
        return QDir(folder.Path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    test::TempProgramFolder folder;
    QProcess process;
    const QDateTime past = QDateTime::currentDateTime().addDays(-1);

private:
    std::unique_ptr<test::HeldOpen> m_held;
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

// Before the windows exist (here: the program waits in opening its settings file) a signal ends
// the program at once by its own action: no shut-down runs, nothing is written, no working folder
// is made.
class QuitSignalBeforeTheWindows : public testing::TestWithParam<int> {};

TEST_P(QuitSignalBeforeTheWindows, EndsTheProgramAtOnceWritingNothing)
{
    StartingProgram program;
    program.WriteQuietFiles();
    ASSERT_NO_FATAL_FAILURE(program.Start("morvex4.ini"));
    const QStringList before = program.FolderEntries();
    const QByteArray settings = ReadAll(program.folder.File("morvex4.ini"));
    EXPECT_TRUE(Catches(program.process.processId(), GetParam())) << "no handler early in the start";
    program.Signal(GetParam());
    ASSERT_TRUE(program.process.waitForFinished(30000)) << "the signal was held until the settings came";
    EXPECT_EQ(program.process.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(program.process.exitCode(), GetParam()) << "ended by another signal";
    EXPECT_EQ(program.FolderEntries(), before);
    EXPECT_EQ(ReadAll(program.folder.File("morvex4.ini")), settings) << "the settings were written";
    EXPECT_LT(QFileInfo(program.folder.File("morvex4.ini")).lastModified(), program.past.addSecs(3600));
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalBeforeTheWindows, testing::Values(SIGINT, SIGTERM, SIGHUP), SignalName);

// Once the start is through the windows, each signal runs the close query.
class QuitSignal : public testing::TestWithParam<int> {};

TEST_P(QuitSignal, RunsTheCloseQueryAndEndsNormally)
{
    StartingProgram program;
    program.WriteQuietFiles();
    WriteAll(program.folder.File("morvex4.VXL"), QByteArray()); // loads without a message
    ASSERT_NO_FATAL_FAILURE(program.Start("morvex4.VXL"));
    program.Release();
    program.Signal(GetParam());
    program.ExpectShutDown(QByteArray());
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignal, testing::Values(SIGINT, SIGTERM, SIGHUP), SignalName);

// A signal while the default playlist still loads: the handler is in place, the signal waits
// until the load is through, and then the shut-down saves the playlist that was loaded.
TEST(QuitSignalInTheStart, WaitsForTheLoadAndEndsTheProgramNormally)
{
    StartingProgram program;
    program.WriteQuietFiles();
    const QByteArray playlist = OneRowPlaylist();
    WriteAll(program.folder.File("morvex4.VXL"), playlist);
    ASSERT_NO_FATAL_FAILURE(program.Start("morvex4.VXL"));
    EXPECT_TRUE(Catches(program.process.processId(), SIGTERM)) << "no handler while the start goes on";
    program.Signal(SIGTERM);
    QThread::msleep(100);
    EXPECT_EQ(program.process.state(), QProcess::Running);
    program.Release();
    program.ExpectShutDown(playlist);
}

// The first start in a fresh folder waits on "Loading Playlist Failed..." (no default playlist
// yet): a log-out then closes the box, lets the start-up finish and ends the program cleanly.
TEST(QuitSignalAtFirstStart, EndsTheProgramWhileTheFirstBoxWaits)
{
    StartingProgram program;
    ASSERT_NO_FATAL_FAILURE(program.Start());
    // The working folders are made right after the windows; the box comes soon after.
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(program.folder.File("cdartwork")) && program.process.state() == QProcess::Running
           && waited.elapsed() < 60000)
        QThread::msleep(10);
    ASSERT_TRUE(QFileInfo::exists(program.folder.File("cdartwork")));
    QThread::msleep(1500);
    program.Signal(SIGTERM);
    ASSERT_NO_FATAL_FAILURE(program.ExpectEndsNormally());
    program.SettingsWritten();
    EXPECT_TRUE(QFile::exists(program.folder.File("morvex4.VXL")));
}
