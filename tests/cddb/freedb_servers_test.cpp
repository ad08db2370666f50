// Server lines, the server record put into the client, the server in use, and the client's
// identity from the e-mail address.
#include "cddb/freedb_servers.h"
#include "core/settings_records.h"
#include "core/settings_store.h"
#include "tests/support/recording_ui_service.h"

#include <gtest/gtest.h>

namespace morvex::test {
namespace {

TEST(FreedbServers, ServerLineIntoTheClient)
{
    // The type word matches whatever its case ("hTTp" gives HTTP), and the protocol level comes
    // out as 5 though the line holds no word for it.
    freedbServerStructure server;
    SetServerVariablesFromString(server,
                                 "db.example.org hTTp 8080 /~cddb/cddb.cgi N051.30 W000.07 Random server in town");
    EXPECT_EQ(server.ServerName, "db.example.org");
    EXPECT_EQ(server.ServerType, TServerType1::HTTP);
    EXPECT_EQ(server.ProtocolLevel, 5);
    EXPECT_EQ(server.Port, "8080");
    EXPECT_EQ(server.CGIPath, "/~cddb/cddb.cgi");
    EXPECT_EQ(server.Latitude, "N051.30");
    EXPECT_EQ(server.Longitude, "W000.07");
    EXPECT_EQ(server.Description, "Random server in town");

    TCDDBConnect client;
    // The client gets the CGI path as its additional address and the port text as a number, so
    // "8080" becomes ProxyPort 8080.
    SetCDDBComponentServerVariables(client, server);
    EXPECT_EQ(client.ServerAddress, "db.example.org");
    EXPECT_EQ(client.ServerAdditionalAddress, "/~cddb/cddb.cgi");
    EXPECT_EQ(client.ProxyPort, 8080);
    EXPECT_EQ(client.ServerLocationDescription, "Random server in town");

    // This line has a port word that is not a number and only seven words, so the longitude gets
    // nothing and the client's port falls back to 80.
    SetServerVariablesFromString(server, "db.example.org cddbp port - N W");
    EXPECT_EQ(server.ServerType, TServerType1::CDDBP);
    EXPECT_EQ(server.Longitude, ""); // the last word needs the rest
    SetCDDBComponentServerVariables(client, server);
    EXPECT_EQ(client.ProxyPort, 80);
    EXPECT_EQ(client.ServerType, TServerType1::CDDBP);
}

TEST(FreedbServers, ServerInUseIsAnEntryOfTheList)
{
    // freedbServers and Options_freedbLastUsedServer are shared by every test, so both are reset
    // or restored before the test ends.
    freedbServers = {};
    freedbServers.Count = 2;
    freedbServers.Servers[1].ServerName = "second";
    const int32_t saved = Options_freedbLastUsedServer.Value;
    struct Case {
        int32_t index;
        const char* name;
    } cases[] = {{1, "second"}, {0, ""}, {2, nullptr}, {-1, nullptr}, {100, nullptr}};
    for (const Case& c : cases) {
        Options_freedbLastUsedServer.Value = c.index;
        const freedbServerStructure* server = CurrentFreedbServer();
        if (!c.name) {
            EXPECT_EQ(server, nullptr) << c.index;
        } else {
            ASSERT_NE(server, nullptr) << c.index;
            EXPECT_EQ(server->ServerName, c.name);
        }
    }
    Options_freedbLastUsedServer.Value = saved;
    freedbServers = {};
}

TEST(FreedbServers, IdentityFromTheEmailAddress)
{
    SetDefaultSettings();
    UiRecorder ui;
    TCDDBConnect client;
    QString email = Options_freedbUserEmail.Default;
    // The answers are taken in order: the empty text, the text with no "@" and the default address
    // are each refused, so only the fourth answer ends the asking.
    ui->inputAnswers = {QString(""), QString("no address"), Options_freedbUserEmail.Default,
                        QString(" me @host@example.org ")};
    EXPECT_TRUE(SetFreedbClientInfo(client, "Velmora Audio Player", "4.0", email));
    ASSERT_EQ(ui->inputs.size(), 4u);
    EXPECT_EQ(ui->inputs[0].caption, "freedb User Login E-mail");
    EXPECT_EQ(ui->inputs[0].prompt, "Enter a Valid E-mail for freedb user login");
    EXPECT_EQ(ui->inputs[0].initialText, "");
    // The address is kept untrimmed, but it is parted at its first "@" with spaces trimmed, so "
    // me " gives "me" and the host keeps the second "@".
    EXPECT_EQ(email, " me @host@example.org ");
    EXPECT_EQ(client.UserName, "me");
    EXPECT_EQ(client.HostName, "host@example.org");
    EXPECT_EQ(client.ClientName, "Velmora Audio Player");
    EXPECT_EQ(client.ClientVersion, "4.0");
    EXPECT_EQ(client.SubmitMode, smHttpSubmit);

    // A valid address asks nothing.
    email = "listener@example.org";
    EXPECT_TRUE(SetFreedbClientInfo(client, "Velmora Audio Player", "4.0", email));
    EXPECT_EQ(ui->inputs.size(), 4u);
    EXPECT_EQ(client.UserName, "listener");

    // A cancelled prompt ends the asking; the identity stays as it was.
    email = Options_freedbUserEmail.Default;
    // std::nullopt acts as a cancelled prompt, so one refused answer and the cancel add two
    // prompts, six in all.
    ui->inputAnswers = {QString("still no address"), std::nullopt};
    EXPECT_FALSE(SetFreedbClientInfo(client, "Velmora Audio Player", "4.0", email));
    EXPECT_EQ(ui->inputs.size(), 6u);
    EXPECT_EQ(client.UserName, "listener");
}

} // namespace
} // namespace morvex::test
