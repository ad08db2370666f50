// The real program started with a song on its command line: the song reaches the playlist, the
// close query (run here by SIGTERM) writes it into the default playlist with the settings, and a
// second start without arguments restores both.
#include "tests/platform/bass/audio_fixtures.h"
#include "tests/support/held_open.h"
#include "tests/support/temp_program_folder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

using namespace morvex;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True once the process catches SIGTERM (its bit in SigCgt of /proc/<pid>/status).
bool CatchesTerm(qint64 pid)
{
    for (const QByteArray& line : ReadAll(QStringLiteral("/proc/%1/status").arg(pid)).split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

// Starts the program, lets it settle, ends it with SIGTERM and waits for a normal end. The
// program is held at the open of its default playlist, so the test knows when the start is past
// its windows (a signal before them would end the program at once, as it should).
// `whileRunning` runs once the start is past its windows, before the end, with the process id.
void RunOnce(const QString& program, const QStringList& arguments,
             const std::function<void(qint64 pid)>& whileRunning = {})
{
    test::HeldOpen playlistOpen(QStringLiteral("morvex4.VXL"));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    playlistOpen.AddTo(environment);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    ASSERT_TRUE(process.waitForStarted(10000));
    ASSERT_TRUE(playlistOpen.WaitUntilHeld(process)) << "the program never read its default playlist";
    playlistOpen.Release();
    ASSERT_TRUE(CatchesTerm(process.processId())) << "the program has no handler";
    QThread::msleep(500); // a few ticks of the window timers with the song loaded
    if (whileRunning)
        whileRunning(process.processId());
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    const bool finished = process.waitForFinished(30000);
    if (!finished)
        process.kill();
    ASSERT_TRUE(finished);
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

// A built file in the test's folder: a hard link, or a copy across file systems.
void LinkOrCopy(const char* built, const QString& place)
{
    if (::link(built, place.toLocal8Bit().constData()) != 0) {
        ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(built), place));
    }
}

// The program in a folder of its own, with settings and without the first start's messages.
void PrepareProgram(const test::TempProgramFolder& folder, const QString& program)
{
    LinkOrCopy(MORVEX_PROGRAM_BINARY, program);
    {
        QFile settings(folder.File("morvex4.ini"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Settings]\nOptions_ShowSplashScreen=0\nOptions_ShowTimeMode=1\n");
    }
    // The first-start messages of a missing playlist, library and list files would wait for an
    // answer.
    for (const char* name : {"morvex4.VXL", "morvex4.SDB", "morvex4encoders.ini", "morvex4freedbservers.ini"}) {
        QFile file(folder.File(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
}

// One external-control message through the program's own client; its answer, or -1.
int Control(const QString& program, const QStringList& message)
{
    QProcess client;
    client.start(program, QStringList{QStringLiteral("--control")} + message);
    if (!client.waitForFinished(30000) || client.exitCode() != 0)
        return -1;
    bool ok = false;
    const int answer = client.readAllStandardOutput().trimmed().toInt(&ok);
    return ok ? answer : -1;
}

// Once the running player answers (messages act after the main window's first show: a volume
// set then reads back), presses its play button and waits for the position to move; the last
// position read, or -1 when the button was not taken.
int PlayAndWaitForPosition(const QString& program)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000 && (Control(program, {"6138", "80"}), Control(program, {"6137"})) != 80)
        QThread::msleep(100);
    const int pressed = Control(program, {"6125"}); // the play button
    EXPECT_EQ(pressed, 0);
    if (pressed != 0)
        return -1;
    int position = -1;
    waited.restart();
    while (waited.elapsed() < 40000 && (position = Control(program, {"6143"})) <= 0)
        QThread::msleep(100);
    return position;
}

} // namespace

TEST(CommandLineStart, TheSongAndTheSettingsSurviveARestart)
{
    test::TempProgramFolder folder;
    const QString program = folder.File("morvex4");
    PrepareProgram(folder, program);
    const QString song = folder.File("first song.wav");
    test::WriteWav(song.toStdString(), 44100, 2, 44100 * 3, test::Sine(440, 44100, 0.3));

    RunOnce(program, {song});
    const QByteArray playlist = ReadAll(folder.File("morvex4.VXL"));
    EXPECT_TRUE(playlist.contains(song.toUtf8())) << "the song is not in the default playlist";
    EXPECT_TRUE(ReadAll(folder.File("morvex4.ini")).contains("Options_ShowTimeMode=1"));

    RunOnce(program, {});
    // The song's row may have its tags read by now (the reader runs while the program does), so
    // the row is looked for, not the bytes of its record.
    EXPECT_TRUE(ReadAll(folder.File("morvex4.VXL")).contains(song.toUtf8())) << "the second start lost the playlist";
    const QByteArray settings = ReadAll(folder.File("morvex4.ini"));
    EXPECT_TRUE(settings.contains("Options_ShowTimeMode=1"));
    EXPECT_TRUE(settings.contains("Options_DeckLeft="));
}

// The decoder's libraries come with the first song, not with the program: an MP3 named on the
// command line still plays once the play button is pressed (the position moves on).
TEST(CommandLineStart, TheSongOnTheCommandLinePlays)
{
    test::TempProgramFolder folder;
    const QString program = folder.File("morvex4");
    PrepareProgram(folder, program);
    const QString song = folder.File("song.mp3");
    // Long enough that it still plays while a slow machine starts the client a few times.
    if (!test::WriteEncoded(song.toStdString(), "libmp3lame", 22050, 1, 22050 * 60, test::Sine(440, 22050, 0.3)))
        GTEST_SKIP() << "no MP3 encoder";

    int position = -1;
    RunOnce(program, {song}, [&](qint64) { position = PlayAndWaitForPosition(program); });
    EXPECT_GT(position, 0) << "the song did not play";
}

// Libraries a start does without: FFmpeg comes with the first decoded file, libopenmpt with the
// first tracker module (or with FFmpeg, which brings it too), libarchive with the first archive,
// TagLib (through the player's tag reader module) with the first tag read, SoundTouch (through
// its tempo module) with the first tempo stream, libcdio with the first look at the CD drives;
// the toolkit's network module is never needed (the control socket is served on plain sockets).
// A start that shows its windows and plays nothing maps none of them.
TEST(CommandLineStart, AStartThatPlaysNothingMapsNoDecoderArchiveOrToolkitNetworkLibrary)
{
    test::TempProgramFolder folder;
    const QString program = folder.File("morvex4");
    PrepareProgram(folder, program);
    QByteArray mapped;
    RunOnce(program, {}, [&](qint64 pid) {
        // Messages are answered once the main window's first show, the engine's start, is done.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 60000 && Control(program, {"6137"}) < 0)
            QThread::msleep(100);
        mapped = ReadAll(QStringLiteral("/proc/%1/maps").arg(pid));
    });
    ASSERT_TRUE(mapped.contains("libmorvex4player")) << "the maps of the player were not read";
    for (const char* library : {"libavformat", "libavcodec", "libopenmpt", "libarchive", "libmorvex4tags", "libtag.so",
                                "libmorvex4tempo", "libSoundTouch", "libcdio", "libQt6Network"})
        EXPECT_FALSE(mapped.contains(library)) << library;
}

// The tag reader and tempo modules lie beside the player's library; a player without them
// reads every file as one without tags and plays without a tempo stream, so a song still plays.
// Here the library lies beside the program in the test's folder, where the modules are not.
TEST(CommandLineStart, APlayerWithoutItsModulesStillPlaysASong)
{
    test::TempProgramFolder folder;
    const QString program = folder.File("morvex4");
    PrepareProgram(folder, program);
    const QString library = folder.File(QFileInfo(QStringLiteral(MORVEX_PLAYER_LIBRARY)).fileName());
    LinkOrCopy(MORVEX_PLAYER_LIBRARY, library);
    const QString song = folder.File("song.wav");
    test::WriteWav(song.toStdString(), 44100, 2, 44100 * 60, test::Sine(440, 44100, 0.3));

    int position = -1;
    QByteArray mapped;
    RunOnce(program, {song}, [&](qint64 pid) {
        position = PlayAndWaitForPosition(program);
        mapped = ReadAll(QStringLiteral("/proc/%1/maps").arg(pid));
    });
    EXPECT_GT(position, 0) << "the song did not play";
    // The player's library is the copy in the test's folder, so the modules were looked for there.
    EXPECT_TRUE(mapped.contains(library.toUtf8())) << "the player's library was loaded from elsewhere";
    for (const char* module : {"libmorvex4tags", "libmorvex4tempo"})
        EXPECT_FALSE(mapped.contains(module)) << module;
}
