// Downloads against a loopback HTTP server running inside the test.
#include "platform/download_file.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/test_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

namespace {

// Each test gets a fresh message recorder, loopback server and temporary directory; every download
// targets one file in that directory.
class Download : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a listening server every test that serves a path would fail for an unrelated
        // reason.
        ASSERT_TRUE(server.Listening());
        target = dir.filePath("morvex.xml");
    }
    QByteArray Saved() const
    {
        QFile f(target);
        // A missing file reads as "<no file>", so it cannot be mistaken for an empty body saved.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
    }
    // Known content written ahead, so a failed download can be shown to leave it in place.
    void WriteOld() { WriteAll(target, "old"); }

    UiRecorder ui;
    LoopbackHttpServer server;
    QTemporaryDir dir;
    QString target;
};

} // namespace

TEST_F(Download, SavesTheBody)
{
    WriteOld();
    server.Serve("/version.xml", {200, "<Program_Version>4.1</Program_Version>", {}});
    EXPECT_TRUE(DownloadFile(server.Url("/version.xml"), target));
    EXPECT_EQ(Saved(), "<Program_Version>4.1</Program_Version>");
    EXPECT_TRUE(ui->messages.empty());

    // An empty body is still a success and replaces "old" with an empty file.
    server.Serve("/empty", {200, "", {}});
    EXPECT_TRUE(DownloadFile(server.Url("/empty"), target));
    EXPECT_EQ(Saved(), "");
}

TEST_F(Download, FollowsRedirectsWithinWebProtocolsOnly)
{
    server.Serve("/moved", {302, "", "Location: /list.pls\r\n"});
    server.Serve("/list.pls", {200, "[playlist]", {}});
    EXPECT_TRUE(DownloadFile(server.Url("/moved"), target));
    EXPECT_EQ(Saved(), "[playlist]");

    server.Serve("/sneaky", {302, "", "Location: file:///etc/hostname\r\n"});
    EXPECT_FALSE(DownloadFile(server.Url("/sneaky"), dir.filePath("other")));
    EXPECT_FALSE(QFile::exists(dir.filePath("other")));
}

TEST_F(Download, NotAnAddressDoesNothing)
{
    EXPECT_FALSE(DownloadFile("/home/me/list.pls", target));
    EXPECT_FALSE(DownloadFile("https://example.invalid/x", target)); // not an address by IsURL
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(ui->messages.empty());
    // Neither address reaches the server: both are turned down before any request is made.
    EXPECT_TRUE(server.RequestedPaths().empty());
}

TEST_F(Download, FailuresShowTheMessageAndKeepTheOldFile)
{
    WriteOld();
    const QString refused = LoopbackHttpServer::RefusedUrl("/x.pls");
    server.Serve("/big", {200, QByteArray(100, 'b'), {}});
    server.Serve("/broken", {500, "error page", {}});
    const QString urls[] = {refused, server.Url("/missing.pls"), server.Url("/broken")};
    for (const QString& url : urls) {
        EXPECT_FALSE(DownloadFile(url, target)) << url.toStdString();
        EXPECT_EQ(Saved(), "old") << url.toStdString(); // an error page is never saved
    }
    // With these limits the 100-byte body fails like the other failures, and the old file is kept.
    EXPECT_FALSE(DownloadFile(server.Url("/big"), target, DownloadLimits{15, 120, 10}));
    EXPECT_EQ(Saved(), "old");
    // Each failure shows exactly one message naming the address asked for, in the order of the
    // attempts.
    EXPECT_EQ(ui->MessageTexts(),
              QStringList({"Failed to get file from " + urls[0], "Failed to get file from " + urls[1],
                           "Failed to get file from " + urls[2], "Failed to get file from " + server.Url("/big")}));
}
