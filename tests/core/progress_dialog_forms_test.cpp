// The two progress windows: their updates, Cancel by button and by a close request, blocking
// their owner, and the enhanced window's folder button.
#include "core/progress_dialog_forms.h"

#include "tests/support/recording_ui_service.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace morvex::test {
namespace {

TEST(ProgressDialogs, PlainWindowUpdatesAndCancels)
{
    QWidget owner;
    TProgressDialogForm dialog(&owner);
    EXPECT_EQ(dialog.windowTitle(), "Loading progress...");
    EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
    EXPECT_FALSE(dialog.Cancelled);
    dialog.ProgressBar1->setRange(0, 10);
    dialog.show();
    dialog.UpdateProgressDialog(4, "Reading <b>tags</b>");
    EXPECT_EQ(dialog.ProgressBar1->value(), 4);
    EXPECT_EQ(dialog.Label11->text(), "Reading <b>tags</b>");
    EXPECT_EQ(dialog.Label11->textFormat(), Qt::PlainText);
    dialog.Button1->click();
    EXPECT_TRUE(dialog.Cancelled);
    EXPECT_TRUE(dialog.isVisible()); // the loop ends it, not the click
}

TEST(ProgressDialogs, EnhancedWindowTextsCloseRequestAndFolderButton)
{
    UiRecorder ui;
    QTemporaryDir dir;
    TProgressDialogEnhancedForm dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Loading progress...");
    dialog.show();
    dialog.UpdateProgressDialogEnhanced(30, "Source File: ", "/m/a.mp3", "Encoder : ", "WAV Writer",
                                        "Dest Dir : ", dir.path() + "/");
    EXPECT_EQ(dialog.ProgressBar1->value(), 30);
    EXPECT_EQ(dialog.LabeledEdit1Label->text(), "Source File: ");
    EXPECT_EQ(dialog.LabeledEdit2->text(), "WAV Writer");
    EXPECT_EQ(dialog.LabeledEdit3->text(), dir.path() + "/");
    EXPECT_TRUE(dialog.LabeledEdit1->isReadOnly());
    dialog.SpeedButton3->click();
    ASSERT_EQ(ui->openedPaths.size(), 1u);
    EXPECT_EQ(QDir(ui->openedPaths[0]).canonicalPath(), QDir(dir.path()).canonicalPath());
    // Escape or the close button cancel the work instead of leaving it running unseen.
    dialog.close();
    EXPECT_TRUE(dialog.Cancelled);
}

} // namespace
} // namespace morvex::test
