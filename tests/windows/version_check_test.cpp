// The version check against a loopback server: what the user is told for each answer the
// server can give, and the rules for reading and comparing versions.
#include "core/settings_records.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "windows/version_check.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace morvex;
using test::LoopbackHttpServer;

// The cases fix the comparison rules: parts compare as numbers ("4.10" beats "4.9"), a missing
// part counts as zero ("4.0" equals "4"), surrounding spaces are ignored, a trailing letter orders
// versions with the same number ("4.1b" above "4.1a" and above "4.1"), an empty string is below
// "4.0", and a part too long for an int still counts as larger.
TEST(VersionCheck, ComparesNumberByNumber)
{
    struct Case {
        const char *a, *b;
        int expected;
    };
    for (const Case& c : {Case{"4.10", "4.9", 1}, Case{"4.0", "4", 0}, Case{"4.0", "4.0.1", -1}, Case{"10.0", "9.9", 1},
                          Case{" 4.1 ", "4.1", 0}, Case{"4.1b", "4.1a", 1}, Case{"4.1", "4.1b", -1},
                          Case{"", "4.0", -1}, Case{"99999999999999999999999.1", "4.0", 1}}) {
        EXPECT_EQ(CompareVersions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        // Swapping the arguments must negate the result, so each case also checks the reverse
        // order.
        EXPECT_EQ(CompareVersions(c.b, c.a), -c.expected) << c.b << " vs " << c.a;
    }
}

// Only the first line holding the tag counts, whatever its letter case. Text before the opening
// tag is dropped, the closing tag is removed and the rest is kept, so
// "junk<program_VERSION>4.2</Program_Version> tail" gives "4.2 tail".
TEST(VersionCheck, ReadsTheFirstTaggedLineInAnyLetterCase)
{
    EXPECT_EQ(VersionFromLines({"<xml>", "junk<program_VERSION>4.2</Program_Version> tail", "<Program_Version>9"}),
              QStringLiteral("4.2 tail"));
    EXPECT_EQ(VersionFromLines({"<Program_Version>5.1"}), QStringLiteral("5.1"));
    // A line without the exact tag yields no value at all.
    EXPECT_FALSE(VersionFromLines({"<Version>5.1</Version>"}).has_value());
}

// Each test points the check address at a fresh loopback server and has a temporary program folder
// with "tempunzipped", where the downloaded file lands. The recorder collects messages and opened
// addresses. TearDown clears the address again.
class VersionCheckServer : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Listening());
        ASSERT_TRUE(QDir().mkpath(folder.File("tempunzipped")));
        Options_UpdateCheckAddress.Value = server.Url("/morvex.xml");
    }
    void TearDown() override { Options_UpdateCheckAddress.Value.clear(); }

    void Serve(const QByteArray& body) { server.Serve("/morvex.xml", {200, body, {}}); }

    test::TempProgramFolder folder;
    test::UiRecorder ui;
    LoopbackHttpServer server;
};

// The running program reports itself as v4.0. The message asks Yes or No, and Yes opens the
// server's root address.
TEST_F(VersionCheckServer, ANewerVersionOffersTheDownloadSite)
{
    Serve("<?xml version=\"1.0\"?>\n<Program>\n  <Program_Version>4.10</Program_Version>\n</Program>\n");
    ui->messageAnswers = {mbYes};
    CheckForUpdatesClick();

    ASSERT_EQ(ui->messages.size(), 1u);
    const QString site = server.Url("/");
    EXPECT_EQ(ui->messages[0].text,
              " A new version is availabe on server.\r The version you are using is : v4.0\r"
              " The new version available on server is : v4.10\r Do you want to open "
                  + site + " to download it?");
    EXPECT_EQ(ui->messages[0].buttons, mbYes | mbNo);
    EXPECT_EQ(ui->openedAddresses, std::vector<QString>{site});
    EXPECT_TRUE(QFile::exists(folder.File("tempunzipped/morvex.xml"))); // removed at exit, not here

    // Declined: nothing is opened.
    ui->messageAnswers = {mbNo};
    // The second check is answered No, so the list of opened addresses keeps its single entry.
    CheckForUpdatesClick();
    EXPECT_EQ(ui->openedAddresses.size(), 1u);
}

TEST_F(VersionCheckServer, TheServersTextIsCappedAndShownPlain)
{
    // The body carries markup, a control byte and 5000 letters.
    Serve("<Program_Version>9.9<b>\x01" + QByteArray(5000, 'x') + "</Program_Version>\n");
    CheckForUpdatesClick();
    ASSERT_EQ(ui->messages.size(), 1u);
    const QString text = ui->messages[0].text;
    // The markup stays as plain text and the control byte becomes a space. "9.9<b>" (6) plus that
    // space (1) makes 7, so the x's fill the rest up to MaxShownVersionLength, followed at once by
    // "\r".
    const QString shown = "v9.9<b> " + QString(MaxShownVersionLength - 7, u'x') + "\r";
    EXPECT_TRUE(text.contains(shown)) << text.toStdString();
    EXPECT_LT(text.size(), 300);
}

TEST_F(VersionCheckServer, EveryOtherAnswerGetsItsMessage)
{
    const QString url = server.Url("/morvex.xml");
    const QString upToDate = "Velmora Audio Player is up to date.";
    const QString noInfo = "Could not get version info from server.";
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        QStringList expected;
    };
    // An empty or blank version is treated as nothing newer, not as missing info. A failed fetch
    // gives two messages: the failure, then "no info".
    const std::vector<Case> cases{
        {"same", 200, "<program_version>4.0</PROGRAM_VERSION>\n", {upToDate}},
        {"older", 200, "<Program_Version>3.99</Program_Version>\n", {upToDate}},
        {"no tag", 200, "<Program>\n<Version>9.0</Version>\n</Program>\n", {noInfo}},
        {"empty version: nothing newer", 200, "<Program_Version></Program_Version>\n", {upToDate}},
        {"blank version", 200, "<Program_Version>  </Program_Version>\n", {upToDate}},
        {"404", 404, "not here", {"Failed to get file from " + url, noInfo}},
    };
    for (const Case& c : cases) {
        ui->messages.clear();
        server.Serve("/morvex.xml", {c.status, c.body, {}});
        CheckForUpdatesClick();
        EXPECT_EQ(ui->MessageTexts(), c.expected) << c.name;
        EXPECT_TRUE(ui->openedAddresses.empty()) << c.name;
    }

    ui->messages.clear();
    // A refused connection is reported like the 404.
    const QString refused = LoopbackHttpServer::RefusedUrl("/morvex.xml");
    Options_UpdateCheckAddress.Value = refused;
    CheckForUpdatesClick();
    EXPECT_EQ(ui->MessageTexts(), QStringList({"Failed to get file from " + refused, noInfo}));
}

TEST_F(VersionCheckServer, AnEmptyAddressSkipsTheCheck)
{
    Serve("<Program_Version>5.0</Program_Version>\n");
    // An address of only spaces counts as empty, and no request reaches the server.
    Options_UpdateCheckAddress.Value = "  ";
    CheckForUpdatesClick();
    EXPECT_EQ(ui->MessageTexts(), QStringList({"No address is set for the version check, so it was skipped."}));
    EXPECT_TRUE(server.RequestedPaths().empty());
}
