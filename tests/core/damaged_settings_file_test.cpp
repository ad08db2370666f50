// A damaged settings file - too large, a line too long, too many lines or NUL bytes, as a crash
// or a full disk can leave it - is kept beside it byte for byte, the user is told once a run,
// and the run goes on with the defaults until the save writes a whole file. A file within the
// bounds is read as ever, held once while it is read and saved, and never saved past them.
// Something under the name that cannot be read - no regular file, or no permission - is told
// once, and left as it is.
#include "core/settings_file.h"
#include "core/settings_store.h"
#include "tests/support/peak_memory.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace morvex;
using morvex::test::ExpectPeakGrowthBelow;
using morvex::test::ReadAll;
using morvex::test::TempProgramFolder;
using morvex::test::UiRecorder;
using morvex::test::WriteAll;

namespace {

const QByteArray kKnownSettings = "[Settings]\nOptions_DeckLeft=5\n";

// A file of `size` bytes that begins with `head`; the rest is a hole, which takes no disk and
// reads as NUL bytes.
void WriteSparse(const QString& path, const QByteArray& head, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(head), head.size());
    ASSERT_TRUE(file.resize(size));
}

QString DamagedMessage(const QString& file)
{
    return "File with Settings (morvex4.ini) is damaged\rPress OK to Load Default Settings\n"
           "The damaged file was kept as "
           + file + ".damaged";
}

// The reads of a start: the splash switch, then the options twice (the skin loader reads them
// again).
void StartRun()
{
    SetDefaultSettings();
    ReadShowSplashScreenSetting();
    LoadDefaultSettingsFile();
    LoadDefaultSettingsFile();
}

} // namespace

TEST(DamagedSettingsFile, IsKeptAsItWasAndTheRunGoesOnWithTheDefaults)
{
    const QByteArray longText(kMaxSettingsLineBytes + 1, 'a');
    struct {
        const char* name;
        QByteArray text;
        qint64 sparseSize; // 0: the text is the file
    } cases[] = {
        {"larger than the bound", kKnownSettings, kMaxSettingsFileBytes + 1},
        {"a value too long", kKnownSettings + "Options_SongsDir=" + longText + "\n", 0},
        {"a line without '=' too long", kKnownSettings + longText, 0},
        {"too many lines", kKnownSettings + QByteArray(kMaxSettingsFileLines - 1, '\n'), 0},
        {"NUL bytes", kKnownSettings + QByteArray(4096, '\0'), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder folder;
        UiRecorder ui;
        const QString file = SettingsFileName();
        if (c.sparseSize)
            WriteSparse(file, c.text, c.sparseSize);
        else
            WriteAll(file, c.text);
        const QByteArray original = ReadAll(file);

        StartRun();
        EXPECT_EQ(Options_DeckLeft.Value, 100);
        EXPECT_EQ(Options_SongsDir.Value, "");
        EXPECT_EQ(ui->MessageTexts(), QStringList{DamagedMessage(file)});
        EXPECT_EQ(ReadAll(file + ".damaged"), original);

        // The save puts a whole file in its place, which the next run reads; the copy stays.
        Options_DeckLeft.Value = 7;
        SaveDefaultSettingsFile();
        StartRun();
        EXPECT_EQ(Options_DeckLeft.Value, 7);
        EXPECT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ReadAll(file + ".damaged"), original);
    }
}

TEST(DamagedSettingsFile, FileAtTheBoundsIsReadAndNeverSavedPastThem)
{
    const QByteArray longValue(kMaxSettingsLineBytes - qsizetype(qstrlen("Options_SongsDir=")), 'a');
    // Notes of the longest lines, the last one filling the file up to the bound exactly.
    QByteArray largest = kKnownSettings + "[Notes]\n";
    for (int i = 0; largest.size() < kMaxSettingsFileBytes; ++i) {
        const QByteArray key = "Note" + QByteArray::number(i) + "=";
        const qsizetype length = std::min<qsizetype>(kMaxSettingsLineBytes, kMaxSettingsFileBytes - largest.size() - 1);
        largest += key + QByteArray(length - key.size(), 'n') + "\n";
    }
    ASSERT_EQ(largest.size(), kMaxSettingsFileBytes);
    struct {
        const char* name;
        QByteArray text;
        qsizetype songsDirLength;
        bool saveFits; // the options the save adds keep the file within the bounds
    } cases[] = {
        {"the longest line, ended by CR LF", kKnownSettings + "Options_SongsDir=" + longValue + "\r\n",
         longValue.size(), true},
        {"the most lines", kKnownSettings + QByteArray(kMaxSettingsFileLines - 2, '\n'), 0, false},
        {"the most bytes", largest, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder folder;
        UiRecorder ui;
        const QString file = SettingsFileName();
        WriteAll(file, c.text);
        StartRun();
        EXPECT_EQ(Options_DeckLeft.Value, 5);
        EXPECT_EQ(Options_SongsDir.Value.size(), c.songsDirLength);
        EXPECT_TRUE(ui->messages.empty());
        EXPECT_FALSE(QFileInfo::exists(file + ".damaged"));

        // A save that would take the file past a bound leaves it as it was and says so: the
        // next start reads it again instead of calling it damaged.
        Options_DeckLeft.Value = 6;
        SaveDefaultSettingsFile();
        EXPECT_EQ(ui->MessageTexts(), c.saveFits ? QStringList() : QStringList{"Close_File Error: " + file});
        if (!c.saveFits) {
            EXPECT_TRUE(ReadAll(file) == c.text);
        }
        StartRun();
        EXPECT_EQ(Options_DeckLeft.Value, c.saveFits ? 6 : 5);
        EXPECT_EQ(ui->messages.size(), c.saveFits ? 0u : 1u);
        EXPECT_FALSE(QFileInfo::exists(file + ".damaged"));
    }
}

TEST(UnreadableSettingsFile, IsToldOnceLeftAsItIsAndTheRunGoesOnWithTheDefaults)
{
    const struct {
        const char* name;
        std::function<bool(const QString&)> make;
    } cases[] = {
        {"a pipe", [](const QString& file) { return ::mkfifo(QFile::encodeName(file).constData(), 0600) == 0; }},
        {"a folder", [](const QString& file) { return QDir().mkdir(file); }},
        // (Not to a device: were the link followed by a faulty save, the device would be what
        // it replaced.)
        {"a link to a pipe",
         [](const QString& file) {
             return ::mkfifo(QFile::encodeName(file + ".pipe").constData(), 0600) == 0
                    && QFile::link(file + ".pipe", file);
         }},
        // Left by a start under another account (the owner of every file reads it anyway).
        {"a file not to be read",
         [](const QString& file) {
             WriteAll(file, kKnownSettings);
             return ::chmod(QFile::encodeName(file).constData(), 0) == 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder folder;
        UiRecorder ui;
        const QString file = SettingsFileName();
        ASSERT_TRUE(c.make(file));
        if (::access(QFile::encodeName(file).constData(), R_OK) == 0 && QFileInfo(file).isFile())
            continue; // this user reads every file: the file is no unreadable one
        struct stat before {};
        ASSERT_EQ(::lstat(QFile::encodeName(file).constData(), &before), 0);

        StartRun();
        EXPECT_EQ(Options_DeckLeft.Value, 100);
        const QString unreadable =
            "File with Settings (morvex4.ini) cannot be read\rPress OK to Load Default "
            "Settings\nThe file is left as it is; the settings will not be saved over it: "
            + file;
        EXPECT_EQ(ui->MessageTexts(), QStringList{unreadable});

        Options_DeckLeft.Value = 6;
        SaveDefaultSettingsFile();
        EXPECT_EQ(ui->MessageTexts(), QStringList({unreadable, "Close_File Error: " + file}));
        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(file).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_TRUE(QDir(folder.Path())
                        .entryList({"morvex4.ini.*"}, QDir::AllEntries | QDir::System | QDir::Hidden)
                        .filter("damaged")
                        .isEmpty());
    }
}

TEST(DamagedSettingsFile, OfGigabytesIsNeverRead)
{
    TempProgramFolder folder;
    UiRecorder ui;
    const qint64 size = qint64(3) << 30;
    ExpectPeakGrowthBelow(16, [&] {
        const QString file = SettingsFileName();
        WriteSparse(file, kKnownSettings, size);
        StartRun();
        EXPECT_EQ(Options_DeckLeft.Value, 100);
        SaveDefaultSettingsFile();
        EXPECT_EQ(ui->MessageTexts(), QStringList{DamagedMessage(file)});
        EXPECT_EQ(QFileInfo(file + ".damaged").size(), size);
        EXPECT_LT(QFileInfo(file).size(), 8192);
    });
}

TEST(DamagedSettingsFile, LargeFileWithinTheBoundsIsHeldOnce)
{
    TempProgramFolder folder;
    UiRecorder ui;
    // Fifteen values of the longest line a file may hold, in a section of their own: 15 MiB.
    {
        QByteArray text = kKnownSettings + "[Notes]\n";
        for (int i = 0; i < 15; ++i)
            text += "Note" + QByteArray::number(i) + "=" + QByteArray(kMaxSettingsLineBytes - 8, 'n') + "\n";
        WriteAll(SettingsFileName(), text);
    }
    // Read once into memory and written out once: about twice the file, and no more copies.
    ExpectPeakGrowthBelow(40, [&] {
        StartRun();
        EXPECT_EQ(Options_DeckLeft.Value, 5);
        Options_DeckLeft.Value = 6;
        SaveDefaultSettingsFile();
        EXPECT_TRUE(ui->messages.empty());
        EXPECT_EQ(OpenSettingsIni(SettingsFileName())->ReadString("Notes", "Note14", "").size(),
                  kMaxSettingsLineBytes - 8);
    });
}
