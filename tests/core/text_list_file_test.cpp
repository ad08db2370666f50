// The reader and writer of the line-per-entry list files: line ends of every kind, bytes that
// are not UTF-8, damaged files (a NUL byte, a line beyond the bound, more bytes than the list's
// lines can take up), files longer than their list, and a save that leaves a file holding the
// same lines untouched.
#include "core/text_list_file.h"

#include "tests/support/peak_memory.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace morvex::test {
namespace {

using Status = ListFileContent::Status;

class TextListFileTest : public ::testing::Test {
protected:
    QString File() const { return folder.File("list.ini"); }
    TempProgramFolder folder;
    UiRecorder ui;
};

TEST_F(TextListFileTest, LinesEndInLfCrLfOrALoneCrAndWriteBackTheSame)
{
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"a\r\nb\n\nc", {"a", "b", "", "c"}},
        {"one\rtwo\rthree\r", {"one", "two", "three"}}, // a file with CR line ends
        {"mid\rdle\n", {"mid", "dle"}},
        // A run of CRs before a LF is one line end; other CRs end a line each.
        {"host http 5.e\r\r\r\nnext\r\rlast\r\r", {"host http 5.e", "next", "", "last", ""}},
        {"\n", {""}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        WriteAll(File(), c.bytes);
        const ListFileContent read = ReadListFile(File(), 99);
        ASSERT_EQ(read.status, Status::Read);
        EXPECT_EQ(read.lines, c.lines);
        EXPECT_EQ(read.lineCount, c.lines.size());
        // What is written reads back as the same lines.
        WriteAll(File(), "changed\n");
        ASSERT_TRUE(SaveListFile(File(), c.lines));
        EXPECT_EQ(ReadListFile(File(), 99).lines, c.lines);
    }
}

TEST_F(TextListFileTest, AFileHoldingTheLinesAlreadyKeepsEveryByte)
{
    // CR line ends, CR LF without a last line end, bytes that are not UTF-8 (Latin-1 "café").
    for (const QByteArray& bytes : {QByteArray("EncName=A;\rEncName=B;\r"), QByteArray("x\r\ny"),
                                    QByteArray("URLLink=http://caf\xE9.example/;URLDescription=\xFF\xFE;\n")}) {
        SCOPED_TRACE(bytes.toStdString());
        WriteAll(File(), bytes);
        const ListFileContent read = ReadListFile(File(), 99);
        ASSERT_EQ(read.status, Status::Read);
        ASSERT_TRUE(SaveListFile(File(), read.lines));
        EXPECT_EQ(ReadAll(File()), bytes);
    }
    // Changed lines are written whole, each ended by LF, with their bytes.
    const ListFileContent latin1 = ReadListFile(File(), 99);
    ASSERT_TRUE(SaveListFile(File(), latin1.lines + QStringList{"new"}));
    EXPECT_EQ(ReadAll(File()), "URLLink=http://caf\xE9.example/;URLDescription=\xFF\xFE;\nnew\n");
}

TEST_F(TextListFileTest, DamagedMissingAndLongFiles)
{
    const QByteArray atTheBound(kMaxListLineBytes, 'a');
    struct Case {
        const char* what;
        QByteArray bytes;
        Status status;
        qsizetype lineCount;
    };
    const Case cases[] = {
        {"NUL byte", QByteArray("a\nb\0c\n", 6), Status::Damaged, 0},
        {"line beyond the bound", "a\n" + atTheBound + "b\nc\n", Status::Damaged, 0},
        {"line at the bound", "a\r" + atTheBound + "\r\nc", Status::Read, 3},
        {"more lines than asked for", "1\n2\n3\n4\n", Status::Read, 4},
        // Two lines at the bound, ended by CR LF, are the most that two lines take up; a file
        // larger than that is damaged even with short lines only, and is not read.
        {"as large as its lines can be", atTheBound + "\r\n" + atTheBound + "\r\n", Status::Read, 2},
        {"larger than its lines can be", QByteArray("1\n").repeated(kMaxListLineBytes + 3), Status::Damaged, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteAll(File(), c.bytes);
        const ListFileContent read = ReadListFile(File(), 2);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.lineCount, c.lineCount);
        EXPECT_EQ(read.lines.size(), std::min<qsizetype>(c.lineCount, 2));
    }
    EXPECT_EQ(ReadListFile(folder.File("none"), 2).status, Status::Missing);
    ASSERT_TRUE(QDir().mkpath(folder.File("folder")));
    EXPECT_EQ(ReadListFile(folder.File("folder"), 2).status, Status::Missing);
}

TEST_F(TextListFileTest, AHugeFileIsKeptAsDamagedWithoutBeingRead)
{
    // Two gigabytes of nothing (a sparse file costs no disk).
    {
        QFile huge(File());
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(qint64(2) << 30));
    }
    ExpectPeakGrowthBelow(64, [&] {
        EXPECT_FALSE(LoadListFile(File(), 99, {"List is damaged", "List is too long"}).has_value());
        EXPECT_EQ(ui->MessageTexts(),
                  QStringList({"List is damaged\nThe damaged file was kept as " + File() + ".damaged"}));
        EXPECT_EQ(QFileInfo(File() + ".damaged").size(), qint64(2) << 30);
    });
}

TEST_F(TextListFileTest, TheListKeepsAFileItCannotHoldWholeAndSaysWhere)
{
    const ListFileTexts texts{"List is damaged", "List is too long"};
    // Missing: the message alone, and no lines.
    EXPECT_FALSE(LoadListFile(File(), 2, texts).has_value());
    EXPECT_EQ(ui->MessageTexts(), QStringList({"List is damaged"}));

    // Damaged: kept, named, and the copy survives the save of the defaults over the file.
    ui->messages.clear();
    const QByteArray damaged("mine\n\0", 6);
    WriteAll(File(), damaged);
    EXPECT_FALSE(LoadListFile(File(), 2, texts).has_value());
    EXPECT_EQ(ui->MessageTexts(),
              QStringList({"List is damaged\nThe damaged file was kept as " + File() + ".damaged"}));
    ASSERT_TRUE(SaveListFile(File(), {"default"}));
    EXPECT_EQ(ReadAll(File() + ".damaged"), damaged);
    EXPECT_EQ(ReadAll(File()), "default\n");

    // Longer than the list: the first lines, the whole file kept, said once.
    ui->messages.clear();
    WriteAll(File(), "1\n2\n3\n");
    EXPECT_EQ(LoadListFile(File(), 2, texts), QStringList({"1", "2"}));
    EXPECT_EQ(ui->MessageTexts(),
              QStringList({"List is too long\nThe damaged file was kept as " + File() + ".damaged.1"}));
    ASSERT_TRUE(SaveListFile(File(), {"1", "2"}));
    EXPECT_EQ(ReadAll(File() + ".damaged.1"), "1\n2\n3\n");
    EXPECT_EQ(LoadListFile(File(), 2, texts), QStringList({"1", "2"}));
    EXPECT_EQ(ui->messages.size(), 1u);
}

} // namespace
} // namespace morvex::test
