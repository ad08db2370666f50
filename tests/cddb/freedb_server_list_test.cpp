// The freedb server list: built-in lines, its file (missing, round trip, 100 lines), and the
// "sites" reply checked line by line, through a loopback server and through scripted replies.
#include "cddb/freedb_server_list.h"

#include "core/settings_records.h"
#include "tests/cddb/freedb_test_server.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"

#include <QFile>

#include <gtest/gtest.h>

namespace morvex::test {
namespace {

// Each test gets a temporary program folder and a UI recorder; the list, the scripted sites
// request and the last-used server index are global, so they are reset around every test to keep
// one test's list out of the next.
class FreedbServerListTest : public ::testing::Test {
protected:
    void SetUp() override { Options_freedbLastUsedServer.Value = 0; }
    void TearDown() override
    {
        freedbServers = {};
        FreedbSitesRequest = nullptr;
        Options_freedbLastUsedServer.Value = 0;
    }
    // The server list file inside the temporary program folder, where the load and save calls
    // below read and write it.
    QString File() const { return folder.File("morvex4freedbservers.ini"); }
    TempProgramFolder folder;
    UiRecorder ui;
};

TEST_F(FreedbServerListTest, BuiltInListIsTwelveCheckedHttpLines)
{
    const QStringList lines = DefaultServerLines();
    ASSERT_EQ(lines.size(), 12);
    EXPECT_TRUE(lines[0].endsWith(" http 80 /~cddb/cddb.cgi N000.00 W000.00 Random freedb server"));
    for (const QString& line : lines)
        EXPECT_TRUE(IsValidServerLine(line)) << line.toStdString();
    // Setting the list from these lines and reading it back gives the same lines, so the round
    // trip loses nothing.
    SetServerListFromLines(lines);
    EXPECT_EQ(CurrentServerLines(), lines);
}

TEST_F(FreedbServerListTest, FileMissingThenSavedThenLoadedUnchanged)
{
    // With no file yet, loading reports the file as damaged (the message uses '\r' as its line
    // break) and falls back to the twelve built-in servers.
    LoadfreedbServersFromFile();
    EXPECT_EQ(ui->MessageTexts(), QStringList({"File with Server List (morvex4freedbservers.ini) is damaged\rPress "
                                               "OK to Load Default Server List"}));
    EXPECT_EQ(freedbServers.Count, 12);
    SavefreedbServersToFile();
    const QByteArray saved = ReadAll(File());
    // The saved file is one server line per '\n', with a final newline.
    EXPECT_EQ(saved, DefaultServerLines().join('\n').toUtf8() + '\n');

    // A hundred and one lines: a hundred are kept, a selection outside the list becomes 0.
    QByteArray many;
    // Lines s0 to s100, each a valid cddbp line: one more than the hundred the list holds.
    for (int i = 0; i < 101; ++i)
        many += "s" + QByteArray::number(i) + ".example.org cddbp 888 /c N1 E2 Place " + QByteArray::number(i) + "\n";
    QFile f(File());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(many);
    f.close();
    // Index 100 lies outside the kept list (indices 0 to 99), so loading must reset it to 0.
    Options_freedbLastUsedServer.Value = 100;
    ui->messages.clear();
    LoadfreedbServersFromFile();
    EXPECT_EQ(ui->MessageTexts(), QStringList({"File with Server List (morvex4freedbservers.ini) holds more than 100 "
                                               "servers: the list keeps the first 100\nThe damaged file was kept as "
                                               + File() + ".damaged"}));
    // The whole original file, all 101 lines, survives in the .damaged copy.
    EXPECT_EQ(ReadAll(File() + ".damaged"), many);
    EXPECT_EQ(freedbServers.Count, 100);
    EXPECT_EQ(Options_freedbLastUsedServer.Value, 0);
    EXPECT_EQ(freedbServers.Servers[99].Description, "Place 99");
    EXPECT_EQ(freedbServers.Servers[99].ServerType, TServerType1::CDDBP);
    SavefreedbServersToFile();
    // Saving again writes exactly lines s0 to s99, which shows a loaded line is written back
    // unchanged.
    EXPECT_EQ(ReadAll(File()), many.left(many.indexOf("s100.")));
}

TEST_F(FreedbServerListTest, SitesReplyKeepsOnlyValidHttpLines)
{
    const QStringList reply = {
        "210 OK, site information follows (until terminating `.')",
        "good.example.org http 80 /~cddb/cddb.cgi N000.00 W000.00 Good place",
        "also.example.org HTTP 8880 /cgi N1 E2 Also good",
        "cddbp.example.org cddbp 888 - N1 E2 Not http",
        "evil.example.org;rm http 80 /x N1 E2 Bad host",
        "port.example.org http 0 /x N1 E2 Bad port",
        "port2.example.org http 65536 /x N1 E2 Bad port",
        "path.example.org http 80 x N1 E2 Bad path",
        "short.example.org http 80 /x",
        ".",
    };
    // Of these, only the two http lines with a port from 1 to 65535, a path starting with '/', a
    // plain host and all seven fields are kept; "HTTP" in capitals passes, and a cddbp line is
    // dropped here although the file accepts one.
    const SitesReplyResult result = ServerLinesFromSitesReply(reply);
    EXPECT_TRUE(result.Ok);
    EXPECT_EQ(result.Message, reply[0]);
    EXPECT_EQ(result.Lines, QStringList({reply[1], reply[2]}));

    // A status line other than the 210 above fails, and its message gains the prompt to load the
    // built-in list.
    const SitesReplyResult refused = ServerLinesFromSitesReply({"500 Command unknown"});
    EXPECT_FALSE(refused.Ok);
    EXPECT_EQ(refused.Message, "500 Command unknown\rPress OK to Load Default Server List");
}

TEST_F(FreedbServerListTest, GetServersListThroughALoopbackServer)
{
    FreedbTestServer server;
    ASSERT_TRUE(server.Listening());
    TCDDBConnect probe;
    server.Connect(probe);
    // The list holds only the loopback server, so the sites request goes to it; the line whose
    // host holds a space is dropped.
    SetServerListFromLines({probe.ServerAddress + " http 80 /~cddb/cddb.cgi N0 W0 Loopback"});
    server.Reply("sites",
                 "210 Ok\r\nmirror.example.org http 80 /~cddb/cddb.cgi N1 E1 Mirror\r\n"
                 "bad host http 80 /x N1 E1 Bad\r\n.\r\n");
    LoadfreedbServersFromInternet();
    EXPECT_EQ(ui->MessageTexts(), QStringList({"210 Ok"}));
    EXPECT_EQ(CurrentServerLines(), QStringList({"mirror.example.org http 80 /~cddb/cddb.cgi N1 E1 Mirror"}));
}

TEST_F(FreedbServerListTest, FailedOrEmptyRepliesGiveTheBuiltInList)
{
    struct Case {
        std::function<QStringList(const freedbServerStructure&)> request;
        QString message;
    };
    // Three failures: the request throws, the server refuses, or it answers 210 with no valid
    // line; the last shows only its status line.
    const Case cases[] = {
        {[](const freedbServerStructure&) -> QStringList { throw std::runtime_error("down"); },
         "Getting Server from Internet Failed.\rPress OK to Load Default Server List"},
        {[](const freedbServerStructure&) { return QStringList{"401 No sites"}; },
         "401 No sites\rPress OK to Load Default Server List"},
        {[](const freedbServerStructure&) {
             return QStringList{"210 Ok", "x y z", "."};
         },
         "210 Ok"},
    };
    for (const Case& c : cases) {
        SetServerListFromLines({"one.example.org http 80 /c N0 W0 One"});
        ui->messages.clear();
        // The scripted request stands in for the network call; TearDown clears it.
        FreedbSitesRequest = c.request;
        LoadfreedbServersFromInternet();
        EXPECT_EQ(ui->MessageTexts(), QStringList({c.message}));
        EXPECT_EQ(CurrentServerLines(), DefaultServerLines());
    }
}

} // namespace
} // namespace morvex::test
