// The ini dialect: case-insensitive names, raw values, untouched lines kept byte for byte,
// values unable to inject lines, a leading byte-order mark, and saving only through
// UpdateFile(), never over a file that could not be read.
#include "core/ini_file.h"
#include "tests/support/test_files.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using morvex::IniFile;
using morvex::test::ReadAll;
using morvex::test::WriteAll;

TEST(IniFile, ReadsCaseInsensitivelyAndKeepsValuesRaw)
{
    auto ini = IniFile::FromBytes("; comment\n[Settings]\nOptions_A = some value \nB=\"q\"\nC=x=y\n");
    // Spaces around names and values are dropped; quotes are kept as text, and only the first '='
    // splits name from value.
    EXPECT_EQ(ini.ReadString("settings", "options_a", "d"), "some value");
    EXPECT_EQ(ini.ReadString("SETTINGS", "b", "d"), "\"q\"");
    EXPECT_EQ(ini.ReadString("Settings", "C", "d"), "x=y");
    EXPECT_EQ(ini.ReadString("Settings", "missing", "d"), "d");
    EXPECT_EQ(ini.ReadString("Other", "C", "d"), "d");
    // Keys keep their stored spelling and file order.
    EXPECT_EQ(ini.Keys("Settings"), QStringList({"Options_A", "B", "C"}));
}

TEST(IniFile, IntegerAndBooleanReading)
{
    auto ini = IniFile::FromBytes(
        "[S]\ni1=42\ni2=abc\ni3=$1F\ni4=-7\ni5=99999999999\n"
        "b1=1\nb2=0\nb3=yes\nb4=\nb5=10\n");
    struct {
        const char* key;
        int expected;
    } ints[] = {{"i1", 42}, {"i2", 5}, {"i3", 31}, {"i4", -7}, {"i5", 5}, {"none", 5}};
    for (const auto& c : ints)
        EXPECT_EQ(ini.ReadInteger("S", c.key, 5), c.expected) << c.key;
    struct {
        const char* key;
        bool def;
        bool expected;
    } bools[] = {{"b1", false, true}, {"b2", true, false}, {"b3", true, false},
                 {"b4", true, true},  {"b5", false, true}, {"none", true, true}};
    for (const auto& c : bools)
        EXPECT_EQ(ini.ReadBool("S", c.key, c.def), c.expected) << c.key;
}

TEST(IniFile, UntouchedTextSurvivesByteForByte)
{
    const QByteArray text =
        "[PLSearchHistory]\r\nItem0= Beatles  \r\n;note\r\n\r\n"
        "[Settings]\r\nOptions_X=1\r\n\r\n[CDDBSearchHistory]\r\nn=\xc3\xa9\xff\r\n";
    auto ini = IniFile::FromBytes(text);
    EXPECT_EQ(ini.ToBytes(), text);
    // The key keeps its stored spelling "Options_X" and only its value changes.
    ini.WriteString("Settings", "options_x", "2");
    ini.WriteString("Settings", "Options_New", "v");
    const QByteArray expected =
        "[PLSearchHistory]\r\nItem0= Beatles  \r\n;note\r\n\r\n"
        "[Settings]\r\nOptions_X=2\r\nOptions_New=v\r\n\r\n"
        "[CDDBSearchHistory]\r\nn=\xc3\xa9\xff\r\n";
    // The new key is placed after the section's last key, before the blank line, and takes the
    // file's CR LF ending.
    EXPECT_EQ(ini.ToBytes(), expected);
}

TEST(IniFile, NewSectionsAndKeysAreAppendedInOrder)
{
    auto ini = IniFile::FromBytes("");
    ini.WriteString("Settings", "A", "1");
    ini.WriteBool("Settings", "B", true);
    ini.WriteInteger("Settings", "C", -3);
    ini.WriteString("Other", "K", "v");
    // With no existing text, lines end in LF, a blank line separates sections, and WriteBool
    // stores true as 1.
    EXPECT_EQ(ini.ToBytes(), QByteArray("[Settings]\nA=1\nB=1\nC=-3\n\n[Other]\nK=v\n"));
}

TEST(IniFile, LineBreaksInValuesCannotInjectLines)
{
    auto ini = IniFile::FromBytes("[Settings]\nA=1\n");
    ini.WriteString("Settings", "A", QStringLiteral("x\r\n[Evil]\nB=2") + QChar(0) + u'3');
    // CR, LF and NUL are dropped from the value, so it stays on one line and "[Evil]" becomes part
    // of the value.
    EXPECT_EQ(ini.ToBytes(), QByteArray("[Settings]\nA=x[Evil]B=23\n"));
    EXPECT_FALSE(IniFile::FromBytes(ini.ToBytes()).SectionExists("Evil"));
}

TEST(IniFile, EraseAndDelete)
{
    auto ini = IniFile::FromBytes("[A]\nx=1\ny=2\n[B]\nz=3\n");
    ini.DeleteKey("a", "X");
    ini.EraseSection("b");
    // Names match without regard to case; erasing a section removes its header line too.
    EXPECT_EQ(ini.ToBytes(), QByteArray("[A]\ny=2\n"));
    EXPECT_EQ(ini.Sections(), QStringList({"A"}));
}

TEST(IniFile, WritesOnlyOnUpdateAndThroughRename)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("p.ini");
    WriteAll(path, "[Settings]\nA=1\n");
    {
        IniFile ini(path);
        EXPECT_FALSE(ini.LoadFailed());
        ini.WriteString("Settings", "A", "2");
        // WriteString changes only the copy in memory; the file is unchanged until UpdateFile.
        EXPECT_EQ(ReadAll(path), QByteArray("[Settings]\nA=1\n"));
        EXPECT_TRUE(ini.UpdateFile());
    }
    EXPECT_EQ(ReadAll(path), QByteArray("[Settings]\nA=2\n"));

    IniFile missing(dir.filePath("new.ini"));
    // A file that does not exist yet is not a load failure, and UpdateFile creates it.
    EXPECT_FALSE(missing.LoadFailed());
    missing.WriteString("S", "k", "v");
    EXPECT_TRUE(missing.UpdateFile());
    EXPECT_EQ(ReadAll(dir.filePath("new.ini")), QByteArray("[S]\nk=v\n"));

    IniFile unwritable(dir.filePath("no/such/folder/x.ini"));
    unwritable.WriteString("S", "k", "v");
    // UpdateFile reports false when the file's folder does not exist.
    EXPECT_FALSE(unwritable.UpdateFile());
}

TEST(IniFile, AByteOrderMarkBeginsNoLineAndIsWrittenBack)
{
    // As some editors save a text: the mark, then CR LF line ends.
    const QByteArray text = "\xEF\xBB\xBF[Settings]\r\nOptions_DeckLeft=5\r\n";
    auto ini = IniFile::FromBytes(text);
    EXPECT_EQ(ini.ReadInteger("Settings", "Options_DeckLeft", 100), 5);
    // The mark survives a round trip, and the added key takes the file's CR LF ending.
    EXPECT_EQ(ini.ToBytes(), text);
    ini.WriteInteger("Settings", "Options_DeckLeft", 6);
    ini.WriteInteger("Settings", "Options_DeckTop", 7);
    EXPECT_EQ(ini.ToBytes(), QByteArray("\xEF\xBB\xBF[Settings]\r\nOptions_DeckLeft=6\r\nOptions_DeckTop=7\r\n"));
}

TEST(IniFile, WhatCannotBeReadIsNeverWritten)
{
    // A pipe in the file's place would hold a reader for good; it is no file to read.
    QTemporaryDir dir;
    const QString pipe = dir.filePath("skin.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    IniFile ini(pipe);
    EXPECT_TRUE(ini.LoadFailed());
    ini.WriteString("S", "k", "v");
    EXPECT_FALSE(ini.UpdateFile());
    // The pipe stays in place and is not replaced by a regular file.
    EXPECT_FALSE(QFileInfo(pipe).isFile());
    EXPECT_TRUE(QFileInfo(pipe).exists());
}
