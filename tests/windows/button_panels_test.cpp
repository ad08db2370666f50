// The skinned windows' pop-up button panels on the running program: a panel is drawn only in
// the window that owns it, one panel is open at a time, and a panel closes like a menu (Escape,
// a press outside it, the window losing the focus).
#include "library/database_form.h"
#include "playlist/playlist_editor_form.h"
#include "skin/skin_control_table.h"
#include "skin/skin_window_operations.h"
#include "tests/windows/running_program.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace morvex;

namespace {

void Press(QWidget& widget, QPoint point)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(point), QPointF(widget.mapToGlobal(point)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(point), QPointF(widget.mapToGlobal(point)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

// What a panel's paint box draws, on a transparent image.
QImage PaintedPanel(TSkinUnitTemplateForm& window)
{
    QImage image(window.PanelForButtonsPaintBox->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    window.PanelForButtonsPaintBox->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool IsBlank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

class ButtonPanels : public ::testing::Test {
protected:
    void SetUp() override
    {
        MORVEX_DatabaseForm->show();
        PlaylistEditorForm->show();
    }
    void OpenAddPanel()
    {
        ClickSkinControl(PlayListEditorForm_PLMenu1Buttons, PlaylistEditorForm);
        ASSERT_TRUE(PlaylistEditorForm->PanelForButtons->isVisible());
    }
    test::RunningProgram program;
};

} // namespace

TEST_F(ButtonPanels, APanelIsDrawnOnlyInItsOwnWindowAndClosesTheOtherWindowsPanel)
{
    // The library's sort button opens its panel after the sort dialog (answered at once).
    ClickSkinControl(CDDatabaseForm_DBMenu2Buttons, MORVEX_DatabaseForm);
    ASSERT_TRUE(MORVEX_DatabaseForm->PanelForButtons->isVisible());
    OpenAddPanel();
    EXPECT_FALSE(MORVEX_DatabaseForm->PanelForButtons->isVisible());
    EXPECT_FALSE(IsBlank(PaintedPanel(*PlaylistEditorForm))) << "the add panel shows its items";

    // A panel left shown in a window that does not own the open panel draws nothing of it.
    MORVEX_DatabaseForm->PanelForButtons->show();
    EXPECT_TRUE(IsBlank(PaintedPanel(*MORVEX_DatabaseForm)));
}

TEST_F(ButtonPanels, APanelClosesLikeAMenu)
{
    TSkinUnitTemplateForm& playlist = *PlaylistEditorForm;
    // Escape in its window.
    OpenAddPanel();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&playlist, &escape);
    EXPECT_FALSE(playlist.PanelForButtons->isVisible());

    // A press in another window.
    OpenAddPanel();
    Press(*DeckForm, QPoint(2, 60));
    EXPECT_FALSE(playlist.PanelForButtons->isVisible());

    // A press on its own window's background (the start of a drag) or on the list.
    OpenAddPanel();
    Press(playlist, QPoint(playlist.width() / 2, 4));
    EXPECT_FALSE(playlist.PanelForButtons->isVisible());
    OpenAddPanel();
    Press(*playlist.findChild<QWidget*>(QStringLiteral("PlayListBox")), QPoint(5, 5));
    EXPECT_FALSE(playlist.PanelForButtons->isVisible());

    // The window losing the focus.
    OpenAddPanel();
    playlist.FormDeactivate();
    EXPECT_FALSE(playlist.PanelForButtons->isVisible());

    // A press inside the panel is the panel's own: its item runs and the panel stays until
    // the item closes it.
    OpenAddPanel();
    QMouseEvent inside(QEvent::MouseButtonPress, QPointF(1, 1),
                       QPointF(playlist.PanelForButtonsPaintBox->mapToGlobal(QPoint(1, 1))), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(playlist.PanelForButtonsPaintBox, &inside);
    EXPECT_TRUE(playlist.PanelForButtons->isVisible());
}
