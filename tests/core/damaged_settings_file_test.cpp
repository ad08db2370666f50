// A damaged settings file - too large, a line too long, too many lines or NUL bytes, as a crash
// or a full disk can leave it - is kept beside it byte for byte, the user is told once a run,
// and the run goes on with the defaults until the save writes a whole file. A file within the
// bounds is read as ever, and held once while it is read and saved.
#include "core/settings_file.h"
#include "core/settings_store.h"
#include "tests/support/peak_memory.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"

#include <QFileInfo>
#include <gtest/gtest.h>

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
        EXPECT_EQ(ui->messageTexts(), QStringList{DamagedMessage(file)});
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

TEST(DamagedSettingsFile, FileAtTheBoundsIsRead)
{
    const QByteArray longValue(kMaxSettingsLineBytes - qsizetype(qstrlen("Options_SongsDir=")), 'a');
    struct {
        const char* name;
        QByteArray text;
        qsizetype songsDirLength;
    } cases[] = {
        {"the longest line, ended by CR LF", kKnownSettings + "Options_SongsDir=" + longValue + "\r\n",
         longValue.size()},
        {"the most lines", kKnownSettings + QByteArray(kMaxSettingsFileLines - 2, '\n'), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder folder;
        UiRecorder ui;
        WriteAll(SettingsFileName(), c.text);
        StartRun();
        EXPECT_EQ(Options_DeckLeft.Value, 5);
        EXPECT_EQ(Options_SongsDir.Value.size(), c.songsDirLength);
        EXPECT_TRUE(ui->messages.empty());
        EXPECT_FALSE(QFileInfo::exists(SettingsFileName() + ".damaged"));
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
        EXPECT_EQ(ui->messageTexts(), QStringList{DamagedMessage(file)});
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
        EXPECT_EQ(OpenSettingsIni(SettingsFileName())->readString("Notes", "Note14", "").size(),
                  kMaxSettingsLineBytes - 8);
    });
}
