// The freedb client against a loopback freedb server: lookups with one, several and no
// matches, reads, submissions, errors, a silent server, an oversize reply and hostile names,
// checked by the entry's fields, the exact bytes of the requests and the local files written.
#include "cddb/cddb_connect.h"
#include "cddb/cddb_dialog_callbacks.h"
#include "cddb/current_cd_lookup.h"
#include "cddb/freedb_interface_form.h"
#include "cddb/local_cddb.h"
#include "cddb/xmcd_text.h"
#include "tests/cddb/freedb_test_server.h"
#include "tests/support/clicking.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/test_files.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace morvex::test {
namespace {

const QByteArray kHello = "&hello=listener+example.org+Velmora_Audio_Player+4.0&proto=5";
const QString kQuery = "0d000603 3 150 300 525 8";

QByteArray ReadReply(const QByteArray& category, const QByteArray& discId)
{
    return "210 " + category + " " + discId + " CD database entry follows (until terminating `.')\r\n"
           "# xmcd\r\n#\r\n# Track frame offsets:\r\n# 150\r\n# 300\r\n# 525\r\n#\r\n"
           "# Disc length: 8 seconds\r\n#\r\n# Revision: 3\r\n# Submitted via: Tool 1.0\r\n#\r\n"
           "DISCID=" + discId + "\r\nDTITLE=The Artist / Caf\xE9 Songs\r\nDYEAR=1997\r\nDGENRE=Jazz\r\n"
           "TTITLE0=Intro\r\nTTITLE1=Middle\r\nTTITLE2=Outro\r\nEXTD=Recorded live\r\n"
           "EXTT0=\r\nEXTT1=\r\nEXTT2=\r\nPLAYORDER=\r\n.\r\n";
}

// Every file below the folder, by path relative to it.
QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

class FreedbClient : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Listening());
        server.Connect(client);
        client.UserName = "listener";
        client.HostName = "example.org";
        client.ClientName = "Velmora Audio Player";
        client.ClientVersion = "4.0";
        client.LocalCDDBPath = dir.filePath("localcddatabase");
        client.RequestLimits = {2000, 3000, 64 * 1024};
        client.OnSendData = [this](QObject*, const QString& data) { sent << data; };
        client.OnReceiveData = [this](QObject*, const QString& data) { received << data; };
        entry.DiscID = "0d000603";
        entry.QueryString = kQuery;
    }
    void TearDown() override { CDDBDialogCallbacks = {}; }

    std::vector<std::string> Bodies() const
    {
        std::vector<std::string> result;
        for (const LoopbackRequest& request : server.Requests())
            result.push_back(request.body);
        return result;
    }

    UiRecorder ui;
    QTemporaryDir dir;
    Gate gate; // outlives the server's thread, which may be waiting on it
    FreedbTestServer server;
    TCDDBConnect client;
    TCDDBEntry entry;
    QStringList sent, received;
};

TEST_F(FreedbClient, OneMatchIsReadIntoTheEntry)
{
    server.Reply("cddb+query", "200 rock 0d000603 The Artist / Cafe Songs\r\n");
    server.Reply("cddb+read", ReadReply("rock", "0d000603"));
    entry.ExtendedCDInfo = "from an earlier disc";
    ASSERT_TRUE(client.QueryCDDB(entry));

    EXPECT_EQ(Bodies(), (std::vector<std::string>{"cmd=cddb+query+0d000603+3+150+300+525+8" + kHello.toStdString(),
                                                  "cmd=cddb+read+rock+0d000603" + kHello.toStdString()}));
    for (const LoopbackRequest& request : server.Requests()) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, "/~cddb/cddb.cgi");
        EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
    }
    EXPECT_EQ(client.ResponseCode(), 210);
    EXPECT_EQ(entry.Category, "rock");
    EXPECT_EQ(entry.CDArtist, "The Artist");
    EXPECT_EQ(entry.CDTitle, QString::fromUtf8("Caf\u00e9 Songs")); // ISO-8859-1 at level 5
    EXPECT_EQ(entry.CDYear, "1997");
    EXPECT_EQ(entry.CDGenre, "Jazz");
    EXPECT_EQ(entry.Revision, "3");
    EXPECT_EQ(entry.TrackTitles, QStringList({"Intro", "Middle", "Outro"}));
    EXPECT_EQ(entry.ExtendedCDInfo, "Recorded live");
    EXPECT_EQ(entry.RawLines.first(), "210 rock 0d000603 CD database entry follows (until terminating `.')");
    EXPECT_EQ(entry.RawLines.last(), ".");
    EXPECT_EQ(ui->MessageTexts(), QStringList({"OK, received CD information from freedb servers."}));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].toStdString(), Bodies()[0]);
    ASSERT_EQ(received.size(), 2);
    EXPECT_TRUE(received[0].startsWith("200 rock"));
    EXPECT_TRUE(received[1].endsWith("PLAYORDER=\r\n.\r\n"));
    EXPECT_TRUE(FilesBelow(dir.path()).isEmpty()); // storing is the caller's step
}

TEST_F(FreedbClient, SeveralMatchesGoToTheChooser)
{
    for (const QByteArray code : {"210", "211"}) {
        SCOPED_TRACE(code.toStdString());
        server.Reply("cddb+query", code + " Found inexact matches, list follows\r\n"
                                          "rock 11111111 Someone / Else\r\n"
                                          "misc 0d000603 The Artist / Cafe Songs\r\n.\r\n");
        server.Reply("cddb+read", ReadReply("misc", "0d000603"));
        QStringList offered;
        int choice = 1;
        CDDBDialogCallbacks.ShowMultipleMatches = [&](TCDDBConnect& owner, const QStringList& lines) {
            EXPECT_EQ(&owner, &client);
            offered = lines;
            return choice;
        };
        const size_t before = server.Requests().size();
        ASSERT_TRUE(client.QueryCDDB(entry));
        EXPECT_EQ(offered.size(), 4);
        EXPECT_EQ(server.Requests().back().body, "cmd=cddb+read+misc+0d000603" + kHello.toStdString());
        EXPECT_EQ(entry.Category, "misc");
        EXPECT_EQ(entry.DiscID, "0d000603");

        // Cancelled, or no chooser at all: no read, the entry as it was.
        const TCDDBEntry kept = entry;
        for (int cancelled : {-1, 2}) {
            choice = cancelled;
            EXPECT_FALSE(client.QueryCDDB(entry));
        }
        CDDBDialogCallbacks.ShowMultipleMatches = nullptr;
        EXPECT_FALSE(client.QueryCDDB(entry));
        EXPECT_EQ(server.Requests().size(), before + 2 + 3);
        EXPECT_EQ(entry.RawLines, kept.RawLines);
        EXPECT_EQ(entry.CDTitle, kept.CDTitle);
    }

    // A list that never ends is an unexpected reply.
    server.Reply("cddb+query", "211 Found inexact matches, list follows\r\nrock 11111111 Someone / Else\r\n");
    CDDBDialogCallbacks.ShowMultipleMatches = [](TCDDBConnect&, const QStringList&) { return 0; };
    EXPECT_THROW(client.QueryCDDB(entry), CDDBError);
}

TEST_F(FreedbClient, NoMatchIsEnteredAndSubmitted)
{
    server.Reply("cddb+query", "202 No match for disc ID 0d000603.\r\n");
    server.ReplyToSubmissions("200 OK, submission has been sent.\r\n");
    entry.ExtendedCDInfo = "from an earlier disc";
    entry.CDYear = "1980";
    client.SubmitMode = smHttpSubmit;
    client.ClientName = "Velmora\r\nX-Evil: yes"; // must not add a header
    CDDBDialogCallbacks.ShowCDEntryEditor = [](TCDDBEntry& shown) {
        EXPECT_EQ(shown.CDTitle, "Unknown Title");
        EXPECT_EQ(shown.TrackTitles, QStringList({"Track 1", "Track 2", "Track 3"}));
        EXPECT_TRUE(shown.ExtendedCDInfo.isEmpty()); // nothing of the previous disc
        EXPECT_TRUE(shown.CDYear.isEmpty());
        shown.Category = "jazz";
        shown.CDArtist = "Quartet";
        shown.CDTitle = "Night";
        shown.TrackTitles = {"A", "B"}; // one title short: sent empty
        return true;
    };
    ASSERT_TRUE(client.QueryCDDB(entry));

    ASSERT_EQ(server.Requests().size(), 2u);
    const LoopbackRequest submission = server.Requests()[1];
    EXPECT_EQ(submission.path, "/~cddb/submit.cgi");
    EXPECT_EQ(submission.Header("Category"), "jazz");
    EXPECT_EQ(submission.Header("Discid"), "0d000603");
    EXPECT_EQ(submission.Header("User-Email"), "listener@example.org");
    EXPECT_EQ(submission.Header("Submit-Mode"), "submit");
    EXPECT_EQ(submission.Header("Charset"), "ISO-8859-1");
    EXPECT_EQ(submission.Header("X-Cddbd-Note"), "Sent by VelmoraX-Evil: yes 4.0");
    EXPECT_EQ(submission.Header("X-Evil"), "");
    EXPECT_EQ(submission.Header("Content-Type"), "application/x-www-form-urlencoded");
    const std::string text =
        "# xmcd\n#\n# Track frame offsets:\n# 150\n# 300\n# 525\n#\n# Disc length: 8 seconds\n#\n"
        "# Revision: 0\n# Submitted via: Velmora\r\nX-Evil: yes 4.0\n#\n"
        "DISCID=0d000603\nDTITLE=Quartet / Night\nDYEAR=\nDGENRE=\n"
        "TTITLE0=A\nTTITLE1=B\nTTITLE2=\nEXTD=\nEXTT0=\nEXTT1=\nEXTT2=\nPLAYORDER=";
    EXPECT_EQ(submission.body, text);
    EXPECT_EQ(ui->MessageTexts(), QStringList({"OK, submission has been sent to freedb servers."}));

    // Accepted: parsed again from the text sent and stored under its category.
    EXPECT_EQ(entry.Revision, "0");
    EXPECT_EQ(entry.Category, "jazz");
    EXPECT_EQ(entry.CDGenre, "");
    EXPECT_EQ(entry.TrackTitles, QStringList({"A", "B", ""})); // the disc's third track keeps its place
    EXPECT_EQ(FilesBelow(dir.path()), QStringList({"localcddatabase/jazz/0d000603"}));
    // Stored without the "Submitted via" header's CR, one line per line.
    QString stored = QString::fromStdString(text);
    stored.replace("Velmora\r\nX-Evil", "Velmora\nX-Evil");
    EXPECT_EQ(ReadAll(dir.filePath("localcddatabase/jazz/0d000603")), stored.toUtf8() + "\n");
}

TEST_F(FreedbClient, RejectedEntryIsKeptLocallyAndACancelledOneStoresNothing)
{
    server.Reply("cddb+query", "202 No match for disc ID 0d000603.\r\n");
    server.ReplyToSubmissions("501 Entry rejected: bad category.\r\n");
    bool submit = true;
    CDDBDialogCallbacks.ShowCDEntryEditor = [&](TCDDBEntry& shown) {
        shown.Category = "rock";
        return submit;
    };
    // A refused submission is no success: the user is shown why, and the edit is kept in the
    // local CD database with the revision it had, so the next submission raises the same one.
    EXPECT_FALSE(client.QueryCDDB(entry));
    EXPECT_EQ(client.ResponseCode(), 501);
    EXPECT_EQ(ui->MessageTexts(), QStringList({"501 Entry rejected: bad category."}));
    EXPECT_EQ(entry.Revision, "");
    EXPECT_TRUE(client.StoredLocally());
    EXPECT_EQ(FilesBelow(dir.path()), QStringList({"localcddatabase/rock/0d000603"}));
    ASSERT_TRUE(QFile::remove(dir.filePath("localcddatabase/rock/0d000603")));
    // A server that does not answer says so too.
    server.ReplyToSubmissions("");
    EXPECT_FALSE(client.QueryCDDB(entry));
    EXPECT_EQ(ui->MessageTexts().last(), "The freedb server did not answer the submission.");
    ui->messages.clear();

    submit = false;
    ASSERT_TRUE(QFile::remove(dir.filePath("localcddatabase/rock/0d000603")));
    const size_t before = server.Requests().size();
    EXPECT_FALSE(client.QueryCDDB(entry));
    EXPECT_EQ(server.Requests().size(), before + 1); // the query only
    EXPECT_TRUE(FilesBelow(dir.path()).filter("0d000603").isEmpty());

    CDDBDialogCallbacks.ShowCDEntryEditor = nullptr;
    EXPECT_FALSE(client.QueryCDDB(entry));
}

// The wait for a submission ended by the user: the edit is kept locally as a refused one is, with
// the revision it had, and the query ends with CDDBCancelled, saying nothing.
TEST_F(FreedbClient, SubmissionWhoseWaitIsCancelledKeepsTheEdit)
{
    CDDBDialogCallbacks.ShowCDEntryEditor = [](TCDDBEntry& shown) {
        shown.Category = "rock";
        shown.CDTitle = "Typed Title";
        return true;
    };
    server.TakeOver([this](int fd, const LoopbackRequest& request) {
        if (request.path != "/~cddb/submit.cgi") {
            LoopbackHttpServer::Reply(fd,
                                      {200, "202 No match for disc ID 0d000603.\r\n", "Content-Type: text/plain\r\n"});
            return;
        }
        QMetaObject::invokeMethod(
            qApp, [] { CancelCDDBRequest(); }, Qt::QueuedConnection);
        gate.Wait();
    });
    EXPECT_THROW(client.QueryCDDB(entry), CDDBCancelled);
    gate.Open();
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_TRUE(client.StoredLocally());
    EXPECT_EQ(entry.CDTitle, "Typed Title");
    EXPECT_EQ(entry.Revision, "");
    const QByteArray kept = ReadAll(dir.filePath("localcddatabase/rock/0d000603"));
    EXPECT_TRUE(kept.contains("\nDTITLE=Unknown Artist / Typed Title\n")) << kept.toStdString();
    TCDDBEntry stored;
    stored.DiscID = entry.DiscID;
    ASSERT_TRUE(ReadLocalCDDBEntry(client, stored, false));
    EXPECT_EQ(stored.Revision, entry.Revision);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(FreedbClient, UnexpectedRepliesAndFailedReads)
{
    struct Case {
        QByteArray reply;
        QString error;
    } cases[] = {
        {"500 Internal server error\r\nsecond line\r\n",
         "Unexpected response - 500 Internal server error\nsecond line"},
        {"", "Unexpected response - "},
        {"<html>Not freedb</html>", "Unexpected response - <html>Not freedb</html>"},
    };
    for (const Case& c : cases) {
        server.Reply("cddb+query", c.reply);
        try {
            client.QueryCDDB(entry);
            ADD_FAILURE() << "no error for " << c.reply.toStdString();
        } catch (const CDDBError& e) {
            EXPECT_EQ(e.Text(), c.error);
        }
        EXPECT_EQ(client.ResponseCode(), c.reply.startsWith("500") ? 500 : 0);
        EXPECT_EQ(received.last(), QString::fromLatin1(c.reply));
    }

    // A read that is refused, or cut short before its final ".", leaves the entry as it was.
    server.Reply("cddb+query", "200 rock 0d000603 The Artist / Cafe Songs\r\n");
    const QByteArray whole = ReadReply("rock", "0d000603");
    for (const QByteArray& read :
         {QByteArray("401 rock 0d000603 No such CD entry in database.\r\n"), whole.left(whole.indexOf("TTITLE1"))}) {
        server.Reply("cddb+read", read);
        EXPECT_FALSE(client.QueryCDDB(entry));
        EXPECT_EQ(entry.CDTitle, "");
        EXPECT_TRUE(entry.RawLines.isEmpty());
    }
    EXPECT_TRUE(ui->messages.empty());

    // A complete entry with something after its "." line is read; what follows is dropped.
    server.Reply("cddb+read", whole + "trailing noise\r\n\r\n");
    ASSERT_TRUE(client.QueryCDDB(entry));
    EXPECT_EQ(entry.RawLines.last(), ".");
    EXPECT_EQ(entry.TrackTitles.size(), 3);
    EXPECT_TRUE(WriteLocalCDDBEntry(client, entry));
}

TEST_F(FreedbClient, UnreachableOrSilentServerEndsInTimeWithoutFreezing)
{
    client.ServerAddress = LoopbackHttpServer::RefusedUrl("").mid(7);
    try {
        client.QueryCDDB(entry);
        ADD_FAILURE() << "no error";
    } catch (const CDDBError& e) {
        EXPECT_EQ(e.Text(), "The freedb server " + client.ServerAddress + " could not be reached.");
    }
    EXPECT_EQ(client.ResponseCode(), 0);

    server.Connect(client);
    server.TakeOver([this](int, const LoopbackRequest&) { gate.Wait(); });
    client.RequestLimits.totalTimeoutMs = 600;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(20);
    QElapsedTimer elapsed;
    elapsed.start();
    try {
        client.QueryCDDB(entry);
        ADD_FAILURE() << "no error";
    } catch (const CDDBError& e) {
        // Which server, and how long it was waited for.
        EXPECT_EQ(e.Text(), "The freedb server " + client.ServerAddress + " did not answer within 1 second.");
    }
    gate.Open();
    EXPECT_LT(elapsed.elapsed(), 5000);
    EXPECT_GE(elapsed.elapsed(), 500);
    EXPECT_GE(ticks, 5); // the event loop went on while the request waited
    EXPECT_EQ(client.ResponseCode(), 0);
    EXPECT_EQ(received.size(), 2); // every request reports its reply, also an empty one
}

// While the search window waits for a silent server, its Cancel takes a click and ends the wait
// at once; a click anywhere else (another search) is held back.
TEST_F(FreedbClient, CancelEndsTheSearchWindowsWaitAtOnce)
{
    server.TakeOver([this](int, const LoopbackRequest&) { gate.Wait(); });
    TFreeDBInterfaceForm form;
    TCDDBConnect& component = form.CDDBComponent();
    server.Connect(component);
    component.RequestLimits.totalTimeoutMs = 20000;
    CurrentCDDBEntry.DiscID = entry.DiscID;
    CurrentCDDBEntry.QueryString = entry.QueryString;
    form.show();
    QTimer::singleShot(100, [&] { ClickThroughWindow(*form.SearchfreedbButton); });
    QTimer::singleShot(300, [&] { ClickThroughWindow(*form.Button2); });
    QElapsedTimer elapsed;
    elapsed.start();
    form.SearchfreedbButtonClick();
    gate.Open();
    EXPECT_LT(elapsed.elapsed(), 5000);
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_FALSE(form.CDFound());
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(FreedbClient, OversizeReplyIsRefusedWithAShortText)
{
    server.Reply("cddb+query", "211 matches follow\r\n" + QByteArray(100 * 1024, 'x') + "\r\n.\r\n");
    try {
        client.QueryCDDB(entry);
        ADD_FAILURE() << "no error";
    } catch (const CDDBError& e) {
        EXPECT_EQ(e.Text(), "Unexpected response - The server's reply was refused: it is larger than 64 KiB.");
    }
    EXPECT_EQ(client.ResponseCode(), 0);
    EXPECT_LT(received.last().size(), 100);

    // Without a length announced, the reply is cut off as it passes the cap.
    server.TakeOver([](int fd, const LoopbackRequest&) {
        LoopbackHttpServer::Send(fd, "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n210 list follows\r\n");
        const std::string line(1000, 'y');
        for (int i = 0; i < 200 && LoopbackHttpServer::Send(fd, line + "\r\n");)
            ++i;
    });
    EXPECT_THROW(client.QueryCDDB(entry), CDDBError);
    EXPECT_EQ(received.last(), "The server's reply was refused: it is larger than 64 KiB.");
}

TEST_F(FreedbClient, QuittingProgramIsNotHeldUpByASilentServer)
{
    server.TakeOver([this](int, const LoopbackRequest&) { gate.Wait(); });
    client.RequestLimits.totalTimeoutMs = 20000;
    QTimer::singleShot(100, [] { QCoreApplication::exit(0); });
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_THROW(client.QueryCDDB(entry), CDDBError);
    gate.Open();
    EXPECT_LT(elapsed.elapsed(), 5000);
    EXPECT_EQ(client.ResponseCode(), 0);
    // The program stays "quitting" until its main loop has run once more: run it and end it,
    // so the following tests have a working event loop again.
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
}

TEST_F(FreedbClient, HostileNamesNeverLeaveTheDatabase)
{
    // A hostile category travels back to the server encoded and is never used as a folder.
    server.Reply("cddb+query", "200 ../x 0d000603 The Artist / Cafe Songs\r\n");
    server.Reply("cddb+read", ReadReply("../x", "0d000603"));
    ASSERT_TRUE(client.QueryCDDB(entry));
    EXPECT_EQ(server.Requests().back().body, "cmd=cddb+read+..%2Fx+0d000603" + kHello.toStdString());
    EXPECT_EQ(entry.Category, "../x");
    EXPECT_FALSE(WriteLocalCDDBEntry(client, entry));

    // A hostile disc id from a match line: the entry keeps its own id, the only one stored.
    server.Reply("cddb+query", "211 matches\r\nROCK ../../../evil Someone\r\n.\r\n");
    server.Reply("cddb+read", ReadReply("ROCK", "../../../evil"));
    CDDBDialogCallbacks.ShowMultipleMatches = [](TCDDBConnect&, const QStringList&) { return 0; };
    ASSERT_TRUE(client.QueryCDDB(entry));
    EXPECT_EQ(server.Requests().back().body, "cmd=cddb+read+ROCK+..%2F..%2F..%2Fevil" + kHello.toStdString());
    EXPECT_EQ(entry.Category, "rock");
    EXPECT_EQ(entry.DiscID, "0d000603");
    EXPECT_TRUE(WriteLocalCDDBEntry(client, entry));

    // Disc ids that are not exactly eight hex digits are never file names.
    for (const char* id : {"0d00060", "0d0006033", "0d00060g", "../0d006", "", "0d00060 "}) {
        TCDDBEntry other = entry;
        other.DiscID = id;
        EXPECT_FALSE(WriteLocalCDDBEntry(client, other)) << id;
        QString category;
        EXPECT_FALSE(FindLocalCDDBCategory(client, id, category)) << id;
    }
    EXPECT_EQ(FilesBelow(dir.path()), QStringList({"localcddatabase/rock/0d000603"}));
}

TEST_F(FreedbClient, RequestBodiesAreEncodedInTheAnnouncedCharacterSet)
{
    server.Reply("sites",
                 "210 OK, site information follows (until terminating `.')\r\n"
                 "freedb.example.org http 80 /~cddb/cddb.cgi N000.00 W000.00 Random server\r\n.\r\n");
    ASSERT_EQ(client.CDDBSites().size(), 3);
    EXPECT_EQ(client.ResponseCode(), 210);
    client.CDDBMotd();
    client.CDDBStat();
    client.CDDBWhom();
    client.CDDBHelp("cddb");
    client.UserName = QString::fromUtf8("a+b&c=d \u00e9");
    client.CDDBSites();
    client.ServerProtocolLevel = 6;
    client.CDDBSites();
    EXPECT_EQ(Bodies(), (std::vector<std::string>{
                            "cmd=sites" + kHello.toStdString(),
                            "cmd=motd" + kHello.toStdString(),
                            "cmd=stat" + kHello.toStdString(),
                            "cmd=whom" + kHello.toStdString(),
                            "cmd=help+cddb" + kHello.toStdString(),
                            "cmd=sites&hello=a%2Bb%26c%3Dd%20%E9+example.org+Velmora_Audio_Player+4.0&proto=5",
                            "cmd=sites&hello=a%2Bb%26c%3Dd%20%C3%A9+example.org+Velmora_Audio_Player+4.0&proto=6",
                        }));

    // At level 6 replies are read and submissions written as UTF-8.
    server.Reply("cddb+query", "200 rock 0d000603 x\r\n");
    QByteArray read = ReadReply("rock", "0d000603");
    read.replace("Caf\xE9", "Caf\xC3\xA9");
    server.Reply("cddb+read", read);
    ASSERT_TRUE(client.QueryCDDB(entry));
    EXPECT_EQ(entry.CDTitle, QString::fromUtf8("Caf\u00e9 Songs"));
    server.ReplyToSubmissions("200 OK\r\n");
    client.SubmitCDDBEntry(entry);
    const LoopbackRequest submission = server.Requests().back();
    EXPECT_EQ(submission.Header("Charset"), "UTF-8");
    EXPECT_NE(submission.body.find("DTITLE=The Artist / Caf\xC3\xA9 Songs\n"), std::string::npos);
    EXPECT_EQ(entry.Revision, "4");
    EXPECT_EQ(ReadAll(dir.filePath("localcddatabase/rock/0d000603")).count("Caf\xC3\xA9"), 1);
}

} // namespace
} // namespace morvex::test
