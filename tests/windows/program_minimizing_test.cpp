// Minimizing the main window minimizes the program: the other skinned windows shown go with it
// and come back at their places, stacked as they stood, by the window manager's restore, from the
// tray or by a second start; closing while minimized keeps them shown in the settings. Without a
// tray on the desktop, minimizing to it minimizes as usual.
#include "tests/windows/running_program.h"

#include "core/settings_records.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_defaults.h"
#include "skin/skinned_windows.h"
#include "windows/player_to_front.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace morvex;

TEST(ProgramMinimizing, HidesTheShownWindowsAndBringsBackTheSameSetInPlace)
{
    struct Case {
        const char* name;
        bool option, trayAvailable, toTray;
    };
    // Without a tray to show the icon in, the option minimizes as without it: hiding the main
    // window too would leave nothing to bring the player back from.
    const Case cases[] = {
        {"ordinary", false, true, false},
        {"to the tray", true, true, true},
        {"to the tray, but the desktop has none", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::RunningProgram program;
        program.ui->trayAvailable = c.trayAvailable;
        Options_MinimizeToTrayState.Value = c.option;
        const SkinnedWindowSet& windows = SkinnedWindows();
        windows.Playlist->move(310, 420);
        windows.Playlist->show();
        windows.Equalizer->move(40, 60);
        windows.Equalizer->show();
        windows.Library->hide();

        RunControlClickProcedure(DeckForm_MinimizeWindowButton);
        EXPECT_FALSE(windows.Playlist->isVisible());
        EXPECT_FALSE(windows.Equalizer->isVisible());
        EXPECT_EQ(DeckForm->isVisible(), !c.toTray);
        if (!c.toTray) {
            EXPECT_TRUE(DeckForm->isMinimized());
        }
        EXPECT_EQ(DeckForm->TrayIconShown(), c.toTray);

        if (c.toTray) {
            DeckForm->TrayIcon1DblClick();
        } else {
            DeckForm->setWindowState(Qt::WindowNoState); // the window manager's restore
        }
        EXPECT_TRUE(DeckForm->isVisible());
        EXPECT_FALSE(DeckForm->TrayIconShown());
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

namespace {

// The order in which the watched windows came to the front, as the desktop stacks them: a
// window shown or raised goes over the others.
class FrontRecorder : public QObject {
public:
    explicit FrontRecorder(std::vector<QWidget*> Watched) : m_watched(std::move(Watched))
    {
        qApp->installEventFilter(this);
    }
    ~FrontRecorder() override { qApp->removeEventFilter(this); }

    // The watched windows, back first, after what was recorded since the last call.
    std::vector<QWidget*> Stacking() const
    {
        std::vector<QWidget*> order = m_before;
        for (QWidget* window : m_events) {
            std::erase(order, window);
            order.push_back(window);
        }
        return order;
    }
    void Start(std::vector<QWidget*> BackToFront)
    {
        m_before = std::move(BackToFront);
        m_events.clear();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::Show || event->type() == QEvent::ZOrderChange)
            && std::find(m_watched.begin(), m_watched.end(), watched) != m_watched.end())
            m_events.push_back(static_cast<QWidget*>(watched));
        return false;
    }

private:
    std::vector<QWidget*> m_watched;
    std::vector<QWidget*> m_before;
    std::vector<QWidget*> m_events;
};

} // namespace

TEST(ProgramMinimizing, RestoringStacksTheWindowsAsTheyStood)
{
    enum Restore { SecondStart, Tray, WindowManager };
    for (Restore restore : {SecondStart, Tray, WindowManager}) {
        for (bool playlistInFront : {true, false}) {
            SCOPED_TRACE(testing::Message() << "restore " << restore << ", playlist in front " << playlistInFront);
            test::RunningProgram program;
            Options_MinimizeToTrayState.Value = restore == Tray;
            const SkinnedWindowSet& windows = SkinnedWindows();
            windows.Equalizer->hide();
            // An enlarged playlist over the visuals and the library, or the other way round: the
            // one the user clicked last stands in front.
            for (QWidget* window : {static_cast<QWidget*>(windows.Playlist), static_cast<QWidget*>(windows.Visuals),
                                    static_cast<QWidget*>(windows.Library)})
                window->show();
            std::vector<QWidget*> stood{windows.Visuals, windows.Library, windows.Playlist};
            if (!playlistInFront)
                stood = {windows.Playlist, windows.Library, windows.Visuals};
            for (QWidget* window : stood)
                QApplication::setActiveWindow(window); // the click that raised it
            DeckForm->activateWindow();

            FrontRecorder recorder(stood);
            recorder.Start(stood);
            RunControlClickProcedure(DeckForm_MinimizeWindowButton);
            ASSERT_FALSE(windows.Playlist->isVisible());
            switch (restore) {
            case SecondStart: BringPlayerToFront(); break;
            case Tray: DeckForm->TrayIcon1DblClick(); break;
            case WindowManager: DeckForm->setWindowState(Qt::WindowNoState); break;
            }
            EXPECT_TRUE(windows.Playlist->isVisible());
            EXPECT_EQ(recorder.Stacking(), stood);
            Options_MinimizeToTrayState.Value = false;
        }
    }
}
