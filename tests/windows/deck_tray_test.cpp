// The tray: its menu and what each entry runs, and minimizing to the tray by the option, all
// without a system tray (the icon's shown state is read instead of looked at).
#include "tests/windows/deck_form_fixture.h"

#include "skin/skin_control_defaults.h"

#include <QSystemTrayIcon>

using namespace morvex;
using morvex::test::DeckFormTest;
using morvex::test::FindEntry;
using morvex::test::MenuCaptions;

TEST_F(DeckFormTest, TrayMenuEntriesRunTheirButtonsClickProcedures)
{
    EXPECT_EQ(MenuCaptions(*DeckForm->TrayControlsPopupMenu),
              QStringList({"Show Velmora Audio Player", "-", "Previous File", "Play Current File", "Pause", "Stop",
                           "Next File", "-", "Exit"}));
    RecordClicks();
    for (const char* caption : {"Previous File", "Play Current File", "Pause", "Stop", "Next File"})
        FindEntry(*DeckForm->TrayControlsPopupMenu, caption)->trigger();
    EXPECT_EQ(clicked, (std::vector<int>{DeckForm_BackwardButton, DeckForm_PlayButton, DeckForm_PauseButton,
                                         DeckForm_StopButton, DeckForm_ForwardButton}));
}

TEST_F(DeckFormTest, MinimizingGoesToTheTrayOnlyWithTheOption)
{
    // No icon is made before one is shown (making one asks the desktop's session bus).
    EXPECT_EQ(DeckForm->TrayIcon1, nullptr);
    for (bool toTray : {false, true}) {
        SCOPED_TRACE(toTray ? "to tray" : "ordinary");
        Options_MinimizeToTrayState.Value = toTray;
        DeckForm->show();
        // The toolkit's own minimizing, as the window manager's button gives it.
        DeckForm->setWindowState(Qt::WindowMinimized);
        EXPECT_EQ(DeckForm->isVisible(), !toTray);
        EXPECT_EQ(DeckForm->TrayIconShown(), toTray);

        // Double click on the icon (or its "Show" entry) brings the window back as it was.
        FindEntry(*DeckForm->TrayControlsPopupMenu, "Show Velmora Audio Player")->trigger();
        EXPECT_TRUE(DeckForm->isVisible());
        EXPECT_EQ(DeckForm->isMinimized(), !toTray);
        EXPECT_FALSE(DeckForm->TrayIconShown());
        EXPECT_EQ(DeckForm->TrayIcon1 != nullptr, toTray); // the ordinary case came first

        DeckForm->setWindowState(Qt::WindowNoState);
        DeckForm->hide();
    }
}

TEST_F(DeckFormTest, RestoringAWindowMinimizedToTheTrayShowsItOnce)
{
    Options_MinimizeToTrayState.Value = true;
    DeckForm->show();
    DeckForm->ApplicationEvents1Minimize();
    ASSERT_FALSE(DeckForm->isVisible());
    DeckForm->setWindowState(Qt::WindowMinimized); // hidden and minimized at once
    DeckForm->TrayIcon1DblClick();
    EXPECT_TRUE(DeckForm->isVisible());
    EXPECT_FALSE(DeckForm->isMinimized());
    EXPECT_FALSE(DeckForm->TrayIconShown());
}
