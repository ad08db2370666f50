// Minimizing the main window minimizes the program: the other skinned windows shown go with it
// and come back at their places, by the window manager's restore or from the tray; closing while
// minimized keeps them shown in the settings.
#include "tests/windows/running_program.h"

#include "core/settings_records.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_defaults.h"
#include "skin/skinned_windows.h"

#include <gtest/gtest.h>

using namespace morvex;

TEST(ProgramMinimizing, HidesTheShownWindowsAndBringsBackTheSameSetInPlace)
{
    for (bool toTray : {false, true}) {
        SCOPED_TRACE(toTray ? "to the tray" : "ordinary");
        test::RunningProgram program;
        Options_MinimizeToTrayState.Value = toTray;
        const SkinnedWindowSet& windows = SkinnedWindows();
        windows.Playlist->move(310, 420);
        windows.Playlist->show();
        windows.Equalizer->move(40, 60);
        windows.Equalizer->show();
        windows.Library->hide();

        RunControlClickProcedure(DeckForm_MinimizeWindowButton);
        EXPECT_FALSE(windows.Playlist->isVisible());
        EXPECT_FALSE(windows.Equalizer->isVisible());
        EXPECT_EQ(DeckForm->isVisible(), !toTray);

        if (toTray) {
            DeckForm->TrayIcon1DblClick();
        } else {
            DeckForm->setWindowState(Qt::WindowNoState); // the window manager's restore
        }
        EXPECT_TRUE(DeckForm->isVisible());
        EXPECT_TRUE(windows.Playlist->isVisible());
        EXPECT_EQ(windows.Playlist->pos(), QPoint(310, 420));
        EXPECT_TRUE(windows.Equalizer->isVisible());
        EXPECT_EQ(windows.Equalizer->pos(), QPoint(40, 60));
        EXPECT_FALSE(windows.Library->isVisible()); // hidden before, hidden after

        // Closed while minimized: the settings still have the windows shown.
        RunControlClickProcedure(DeckForm_MinimizeWindowButton);
        program.Close();
        EXPECT_TRUE(Options_PLVisibleState.Value);
        EXPECT_TRUE(Options_EQVisibleState.Value);
        EXPECT_FALSE(Options_DBVisibleState.Value);
        Options_MinimizeToTrayState.Value = false;
    }
}
