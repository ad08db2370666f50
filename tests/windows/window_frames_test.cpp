// The frames, captions and placement of the program's windows in the running program: the
// skinned windows draw their own frame and each carries a caption naming it (for window lists
// and task bars); every toolkit dialog is an ordinary window with the window manager's title bar
// and its caption, and opens centred over the window the user was working in.
#include "core/program_windows.h"
#include "library/sort_dialog_form.h"
#include "library/tag_dialog_form.h"
#include "playlist/playlist_editor_form.h"
#include "skin/skin_unit_template_form.h"
#include "tests/windows/running_program.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QSet>
#include <gtest/gtest.h>

using namespace morvex;

namespace {

bool Frameless(const QWidget* window)
{
    return window->windowFlags().testFlag(Qt::FramelessWindowHint);
}

TEST(WindowFrames, SkinnedWindowsNameThemselvesAndDialogsKeepTheirTitleBar)
{
    test::RunningProgram program;
    QSet<QString> skinnedCaptions;
    int skinned = 0, dialogs = 0;
    for (QWidget* window : ProgramWindows().Windows()) {
        SCOPED_TRACE(window->objectName().toStdString());
        if (dynamic_cast<TSkinUnitTemplateForm*>(window)) {
            ++skinned;
            EXPECT_TRUE(Frameless(window));
            EXPECT_FALSE(window->windowTitle().isEmpty());
            skinnedCaptions.insert(window->windowTitle());
        } else if (qobject_cast<QDialog*>(window)) {
            ++dialogs;
            EXPECT_FALSE(Frameless(window));
            EXPECT_FALSE(window->windowTitle().isEmpty());
        }
    }
    EXPECT_GE(skinned, 6); // the six player windows (and the template window)
    EXPECT_EQ(skinnedCaptions.size(), skinned);
    EXPECT_GE(dialogs, 12);
    EXPECT_EQ(PlaylistEditorForm->windowTitle(), "MORVEX_PlaylistEditor");
}

TEST(WindowFrames, ADialogOpensCentredOverTheWindowItWasOpenedFrom)
{
    test::RunningProgram program;
    ASSERT_NE(SortDialogForm, nullptr);
    for (const QPoint& at : {QPoint(150, 200), QPoint(420, 290)}) {
        PlaylistEditorForm->move(at);
        PlaylistEditorForm->activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), PlaylistEditorForm);
        SortDialogForm->show();
        const QPoint offset = SortDialogForm->frameGeometry().center() - PlaylistEditorForm->frameGeometry().center();
        SortDialogForm->hide();
        EXPECT_LE(offset.manhattanLength(), 2) << at.x();
    }
    // A dialog larger than the room around its window stays whole on the screen.
    PlaylistEditorForm->move(0, 0);
    TAGDialogForm->show();
    const QRect screen = TAGDialogForm->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(TAGDialogForm->geometry().topLeft()));
    TAGDialogForm->hide();
}

} // namespace
