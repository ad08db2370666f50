// Desktop opening through the user-interface service, and the top-level window helpers.
#include "core/desktop_open.h"
#include "core/window_helpers.h"
#include "tests/support/recording_ui_service.h"

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

// A document path opens the folder holding it, whether or not the file exists; a missing folder, a
// relative name or an address opens nothing.
TEST(DesktopOpen, OpensOnlyExistingLocalFolders)
{
    // The recorder stands in for the user-interface service and keeps the paths and addresses it
    // was asked to open.
    UiRecorder ui;
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    EXPECT_TRUE(OpenDocumentFile(folder + "song.mp3")); // the file's folder, file or not
    EXPECT_TRUE(OpenDocumentFile(folder));
    EXPECT_FALSE(OpenDocumentFile(folder + "missing/song.mp3"));
    EXPECT_FALSE(OpenDocumentFile("song.mp3"));
    EXPECT_FALSE(OpenDocumentFile("http://host/dir/"));
    // Both accepted calls record the same folder with its trailing slash; refused calls record
    // nothing.
    EXPECT_EQ(ui->openedPaths, std::vector<QString>({folder, folder}));
    EXPECT_TRUE(ui->openedAddresses.empty());
}

TEST(DesktopOpen, HandsOnlyWebAddressesToTheBrowser)
{
    UiRecorder ui;
    EXPECT_TRUE(OpenURLInBrowser("http://www.example.org/download"));
    EXPECT_TRUE(OpenURLInBrowser("https://www.example.org/"));
    // Refused: another scheme, a plain path, an empty text and an http address without a host.
    for (const char* refused : {"file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)", "", "http://"})
        EXPECT_FALSE(OpenURLInBrowser(refused)) << refused;
    EXPECT_EQ(ui->openedAddresses,
              std::vector<QString>({"http://www.example.org/download", "https://www.example.org/"}));
    EXPECT_TRUE(ui->openedPaths.empty());
}

TEST(WindowHelpers, MoveResizeAndUndecorate)
{
    QWidget form;
    form.setGeometry(10, 20, 300, 130);
    // Shown first, so the later checks hold for a window that is already on screen.
    form.show();
    MoveResizeWindow(form, 40, 50, 300, 130);
    EXPECT_EQ(form.pos(), QPoint(40, 50));
    EXPECT_EQ(form.size(), QSize(300, 130));
    MoveResizeWindow(form, 40, 50, 275, 116);
    EXPECT_EQ(form.pos(), QPoint(40, 50));
    EXPECT_EQ(form.size(), QSize(275, 116));

    SetWindowUndecorated(form);
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.pos(), QPoint(40, 50));
    const WId before = form.winId();
    // The second call must keep the native window: an unchanged winId shows no re-creation.
    SetWindowUndecorated(form); // at every activation: no re-creation the second time
    EXPECT_EQ(form.winId(), before);
}
