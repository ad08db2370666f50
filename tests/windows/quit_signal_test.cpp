// Ending the running program with a signal: the built program is copied into a fresh program
// folder (it finds its settings beside itself), started, and sent SIGINT, SIGTERM or SIGHUP
// once its handlers are in place; it must end normally after its close query wrote the settings
// and the default playlist.
#include "tests/support/temp_program_folder.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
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

// The built program, as `morvex4` in the folder. A hard link where the file system allows it;
// the program reads its folder from its own path, so a symbolic link would not do.
QString PlaceProgram(const test::TempProgramFolder& folder)
{
    const QString program = folder.file("morvex4");
    if (::link(MORVEX_PROGRAM_BINARY, program.toLocal8Bit().constData()) != 0)
        EXPECT_TRUE(QFile::copy(QStringLiteral(MORVEX_PROGRAM_BINARY), program));
    return program;
}

void StartOffscreen(QProcess& process, const QString& program)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, {});
    ASSERT_TRUE(process.waitForStarted(10000));
}

// Sends `signal` once the program has its handler in place and `settleMs` more have passed.
void SignalOnceCaught(QProcess& process, int signal, int settleMs = 0)
{
    QElapsedTimer waited;
    waited.start();
    while (!Catches(process.processId(), signal) && process.state() == QProcess::Running && waited.elapsed() < 30000)
        QThread::msleep(10);
    ASSERT_TRUE(Catches(process.processId(), signal)) << "the program never installed its handler";
    QThread::msleep(static_cast<unsigned long>(settleMs));
    ::kill(static_cast<pid_t>(process.processId()), signal);
}

void ExpectEndsNormally(QProcess& process)
{
    const bool finished = process.waitForFinished(30000);
    if (!finished)
        process.kill();
    ASSERT_TRUE(finished);
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

QByteArray SettingsWritten(const test::TempProgramFolder& folder)
{
    QFile settings(folder.file("morvex4.ini"));
    EXPECT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray written = settings.readAll();
    // The close query writes every key, not only the one the test put there.
    EXPECT_TRUE(written.contains("Options_DeckLeft=")) << written.left(200).constData();
    return written;
}

} // namespace

class QuitSignal : public testing::TestWithParam<int> {};

TEST_P(QuitSignal, RunsTheCloseQueryAndEndsNormally)
{
    const int signal = GetParam();
    test::TempProgramFolder folder;
    const QString program = PlaceProgram(folder);
    WriteAll(folder.file("morvex4.ini"), "[Settings]\nOptions_ShowSplashScreen=0\n");
    WriteAll(folder.file("morvex4.VXL"), ""); // an empty default playlist loads without a message
    WriteAll(folder.file("morvex4.SDB"), ""); // and so does an empty library (its window shows at start)
    WriteAll(folder.file("morvex4encoders.ini"), "");       // and the two empty lists
    WriteAll(folder.file("morvex4freedbservers.ini"), "");
    const QDateTime past = QDateTime::currentDateTime().addDays(-1);
    for (const char* name : {"morvex4.ini", "morvex4.VXL"}) {
        QFile file(folder.file(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime));
    }

    QProcess process;
    ASSERT_NO_FATAL_FAILURE(StartOffscreen(process, program));
    ASSERT_NO_FATAL_FAILURE(SignalOnceCaught(process, signal));
    ASSERT_NO_FATAL_FAILURE(ExpectEndsNormally(process));

    EXPECT_TRUE(SettingsWritten(folder).contains("Options_ShowSplashScreen=0"));
    // Both files were written again just now (the playlist, being empty, may stay empty).
    for (const char* name : {"morvex4.ini", "morvex4.VXL"})
        EXPECT_GT(QFileInfo(folder.file(name)).lastModified(), past.addSecs(3600)) << name;
}

// The first start in a fresh folder waits on "Loading Playlist Failed..." (no default playlist
// yet): a log-out then closes the box, lets the start-up finish and ends the program cleanly.
TEST(QuitSignalAtFirstStart, EndsTheProgramWhileTheFirstBoxWaits)
{
    test::TempProgramFolder folder;
    const QString program = PlaceProgram(folder);
    QProcess process;
    ASSERT_NO_FATAL_FAILURE(StartOffscreen(process, program));
    ASSERT_NO_FATAL_FAILURE(SignalOnceCaught(process, SIGTERM, 1500)); // the box is up by then
    ASSERT_NO_FATAL_FAILURE(ExpectEndsNormally(process));
    SettingsWritten(folder);
    EXPECT_TRUE(QFile::exists(folder.file("morvex4.VXL")));
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignal, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGINT ? "SIGINT" : info.param == SIGTERM ? "SIGTERM" : "SIGHUP");
                         });
