// The three lists the user keeps in text files beside the program (encoders, freedb servers,
// Add-URL favourites) keep what the user wrote: every entry of a file with CR line ends, the
// bytes of texts that are not UTF-8, and a copy of a file the list cannot hold whole (damaged,
// or longer than the list) before the list is saved over it.
#include "cddb/freedb_server_list.h"
#include "core/program_paths.h"
#include "core/settings_records.h"
#include "core/text_list_file.h"
#include "engine/encoder_list.h"
#include "playlist/url_favourites.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"

#include <QFile>

#include <functional>
#include <gtest/gtest.h>

namespace morvex::test {
namespace {

struct UserList {
    const char* name;
    QString fileName;
    int limit;
    std::function<QByteArray(int)> line; // entry i in the file's format
    std::function<void()> load;
    std::function<void()> save;
    std::function<int()> count;
    std::function<void()> addEntry; // as the user adds one
};

// The favourites' grid of the test running.
StringGridModel* g_favouritesGrid = nullptr;

const UserList kLists[] = {
    {"encoders", EncodersFileName, MaxEncoders,
     [](int i) {
         return "EncName=Caf\xE9 " + QByteArray::number(i)
                + ";EncCmdLine=enc \xFF -;EncOutputFileExt=.x;EncInputBits=16;";
     },
     LoadEncodersFromFile, SaveEncodersToFile, [] { return int(Encoders.Count); }, [] { AddEncoder(); }},
    {"servers", FreedbServersFileName, MaxFreedbServers,
     [](int i) { return "s" + QByteArray::number(i) + ".example.org http 80 /cddb N1 E2 Z\xFCrich \xE9t\xE9"; },
     LoadfreedbServersFromFile, SavefreedbServersToFile, [] { return int(freedbServers.Count); }, [] { AddServer(); }},
    {"favourites", URLFavouritesFile, MaxURLFavourites,
     [](int i) {
         return "URLLink=http://caf\xE9" + QByteArray::number(i) + ".example/;URLDescription=R\xE9" "dio;";
     },
     [] {
         PrepareURLFavouritesGrid(*g_favouritesGrid);
         LoadURLFavourites(*g_favouritesGrid);
     },
     [] { SaveURLFavourites(); }, [] { return int(URLFavourites.count); },
     [] { SetURLFavouriteText(*g_favouritesGrid, 1, URLFavourites.count + 1, QStringLiteral("http://new.example/")); }},
};

class UserListFilesTest : public ::testing::TestWithParam<UserList> {
protected:
    void SetUp() override { g_favouritesGrid = &grid; }
    void TearDown() override
    {
        g_favouritesGrid = nullptr;
        Encoders = {};
        freedbServers = {};
        URLFavourites = {};
        Options_LastUsedEncoder.Value = 0;
        Options_freedbLastUsedServer.Value = 0;
    }
    QString File() const { return ProgramFolder() + GetParam().fileName; }
    QByteArray Lines(int count, const char* end) const
    {
        QByteArray bytes;
        for (int i = 0; i < count; ++i)
            bytes += GetParam().line(i) + end;
        return bytes;
    }
    TempProgramFolder folder;
    UiRecorder ui;
    StringGridModel grid;
};

TEST_P(UserListFilesTest, EveryEntryOfACrFileLoadsAndItsBytesAreKept)
{
    const QByteArray written = Lines(3, "\r");
    WriteAll(File(), written);
    GetParam().load();
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(GetParam().count(), 3);
    // Nothing changed: the file stays as the user wrote it.
    GetParam().save();
    EXPECT_EQ(ReadAll(File()), written);
    // An entry added: the file is written anew, and the bytes of every entry are still there.
    GetParam().addEntry();
    GetParam().save();
    EXPECT_TRUE(ReadAll(File()).startsWith(Lines(3, "\n"))) << ReadAll(File()).toStdString();
    EXPECT_TRUE(ui->messages.empty());
}

TEST_P(UserListFilesTest, ADamagedFileIsKeptBeforeTheListIsSavedOverIt)
{
    for (const QByteArray& damaged :
         {Lines(2, "\n") + '\0' + Lines(1, "\n"), Lines(1, "\n") + QByteArray(kMaxListLineBytes + 1, 'w') + '\n'}) {
        QFile::remove(File() + ".damaged");
        WriteAll(File(), damaged);
        ui->messages.clear();
        GetParam().load();
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_TRUE(ui->messages[0].text.contains(" is damaged"));
        EXPECT_TRUE(ui->messages[0].text.endsWith("\nThe damaged file was kept as " + File() + ".damaged"))
            << ui->messages[0].text.toStdString();
        GetParam().save();
        EXPECT_TRUE(ReadAll(File() + ".damaged") == damaged);
    }
}

TEST_P(UserListFilesTest, AFileLongerThanTheListIsKeptAndToldOnce)
{
    const QByteArray all = Lines(GetParam().limit + 30, "\n");
    WriteAll(File(), all);
    GetParam().load();
    EXPECT_EQ(GetParam().count(), GetParam().limit);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.endsWith("\nThe damaged file was kept as " + File() + ".damaged"));
    GetParam().save();
    EXPECT_EQ(ReadAll(File()), Lines(GetParam().limit, "\n"));
    EXPECT_TRUE(ReadAll(File() + ".damaged") == all);
    // The next load finds the list's own file: nothing more to say.
    GetParam().load();
    GetParam().save();
    EXPECT_EQ(ui->messages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Lists, UserListFilesTest, ::testing::ValuesIn(kLists),
                         [](const ::testing::TestParamInfo<UserList>& info) { return std::string(info.param.name); });

} // namespace
} // namespace morvex::test
