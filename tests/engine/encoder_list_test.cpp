// The encoder list and its file: the built-in list, reading lines key by key, the 99-entry
// limit, a missing or damaged file, and a load then a save that changes no byte.
#include "engine/encoder_list.h"

#include "core/settings_records.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"

#include <QFile>

#include <gtest/gtest.h>

namespace morvex::test {
namespace {

class EncoderListTest : public ::testing::Test {
protected:
    void SetUp() override { Options_LastUsedEncoder.Value = 0; }
    void TearDown() override
    {
        Encoders = {};
        Options_LastUsedEncoder.Value = 0;
    }
    QString File() const { return folder.File("morvex4encoders.ini"); }
    TempProgramFolder folder;
    UiRecorder ui;
};

TEST_F(EncoderListTest, LinesAreReadKeyByKey)
{
    struct Case {
        const char* line;
        EncoderStructure entry;
    };
    const Case cases[] = {
        {"EncName=A;EncCmdLine=a -o %outputfile% -;EncOutputFileExt=.x;EncInputBits=16;",
         {"A", "a -o %outputfile% -", ".x", "16"}},
        // Without the final ";" the input bits stay empty; keys are found without regard to case.
        {"encname=B;ENCCMDLINE=b;EncOutputFileExt=.y;EncInputBits=8", {"B", "b", ".y", ""}},
        // A ";" in a command line cuts it there; what follows is no key.
        {"EncName=C;EncCmdLine=c; rm x;EncOutputFileExt=.z;EncInputBits=24;", {"C", "c", "", ""}},
        // Keys must come in order.
        {"EncCmdLine=d;EncName=D;", {"", "d", "", ""}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseEncoderLine(c.line), c.entry) << c.line;
}

TEST_F(EncoderListTest, BuiltInListRoundTripsThroughItsLines)
{
    const QStringList lines = DefaultEncoderLines();
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[1], "EncName=WAV Writer;EncCmdLine=%outputfile%;EncOutputFileExt=.wav;EncInputBits=32;");
    EXPECT_EQ(lines[7],
              "EncName=FLAC with Tags;EncCmdLine=flac.exe  -T \"TITLE=%01\" -T \"ARTIST=%02\" -T "
              "\"ALBUM=%03\" -T \"DATE=%04\" -T \"GENRE=%05\" -T \"TRACKNUMBER=%09\" -f - -o "
              "%outputfile%;EncOutputFileExt=.flac;EncInputBits=24;");
    ParseEncoderLines(lines);
    ASSERT_EQ(Encoders.Count, 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Encoders.Encoder[i], DefaultEncoders()[i]);
}

TEST_F(EncoderListTest, MissingFileGivesItsMessageAndTheBuiltInListWhichIsSavedAtExit)
{
    LoadEncodersFromFile();
    EXPECT_EQ(ui->MessageTexts(), QStringList({"File with Encoders (morvex4encoders.ini) is damaged\rPress OK to "
                                               "Load Default Encoders List"}));
    EXPECT_EQ(Encoders.Count, 8);
    SaveEncodersToFile();
    EXPECT_EQ(ReadAll(File()), DefaultEncoderLines().join('\n').toUtf8() + '\n');
}

TEST_F(EncoderListTest, LoadThenSaveChangesNoByteAndALastUsedIndexOutsideBecomesZero)
{
    const QByteArray bytes =
        "EncName=Ü;EncCmdLine=x \"%01\";EncOutputFileExt=.ü;EncInputBits=8;\n"
        "EncName=2;EncCmdLine=y;EncOutputFileExt=.y;EncInputBits=16;\n";
    WriteAll(File(), bytes);
    Options_LastUsedEncoder.Value = 12;
    LoadEncodersFromFile();
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(Encoders.Count, 2);
    EXPECT_EQ(Options_LastUsedEncoder.Value, 0);
    SaveEncodersToFile();
    EXPECT_EQ(ReadAll(File()), bytes);
}

TEST_F(EncoderListTest, DamagedAndOverlongFiles)
{
    // Not text: the built-in list, and the damaged file is kept before the list is saved over it.
    const QByteArray damaged("EncName=A;\0\1\2", 14);
    WriteAll(File(), damaged);
    LoadEncodersFromFile();
    EXPECT_EQ(ui->MessageTexts(), QStringList({"File with Encoders (morvex4encoders.ini) is damaged\rPress OK to "
                                               "Load Default Encoders List\nThe damaged file was kept as "
                                               + File() + ".damaged"}));
    EXPECT_EQ(Encoders.Count, 8);
    SaveEncodersToFile();
    EXPECT_EQ(ReadAll(File() + ".damaged"), damaged);
    EXPECT_EQ(ReadAll(File()), DefaultEncoderLines().join('\n').toUtf8() + '\n');

    // More lines than the list holds: 99 are kept, and the long file is kept beside it.
    QByteArray many;
    for (int i = 0; i < 120; ++i)
        many += "EncName=E" + QByteArray::number(i) + ";EncCmdLine=e;EncOutputFileExt=.e;EncInputBits=16;\n";
    WriteAll(File(), many);
    ui->messages.clear();
    LoadEncodersFromFile();
    EXPECT_EQ(Encoders.Count, 99);
    EXPECT_EQ(Encoders.Encoder[98].EncName, "E98");
    EXPECT_EQ(ReadAll(File() + ".damaged.1"), many);
    EXPECT_EQ(ui->MessageTexts(), QStringList({"File with Encoders (morvex4encoders.ini) holds more than 99 encoders: "
                                               "the list keeps the first 99\nThe damaged file was kept as "
                                               + File() + ".damaged.1"}));
}

TEST_F(EncoderListTest, SavingIntoAnUnwritableFolderReportsIt)
{
    ParseEncoderLines(DefaultEncoderLines());
    QFile::setPermissions(folder.Path(), QFile::ReadOwner | QFile::ExeOwner);
    SaveEncodersToFile();
    QFile::setPermissions(folder.Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (QFile::exists(File()))
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    EXPECT_EQ(ui->MessageTexts(), QStringList({"Error While Saving morvex4encoders.ini"}));
}

} // namespace
} // namespace morvex::test
