// The playlist's and media library's shared text timer: it ticks only while the window timers
// are on and its window is shown, and a tick repaints only the controls whose look changed.
#include "skin/window_text_timer.h"

#include "skin/form_timers.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_table.h"
#include "skin/skin_loader.h"
#include "skin/skin_window_operations.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <set>

namespace morvex::test {
namespace {

class WindowTextTimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FillDefaultSkinControls();
        BuildFormControlSets();
        SkinLoaded = true;
        // Each repaint request is recorded as a control id instead of drawn, so a test can read
        // which controls a tick invalidated.
        SkinRepaintCallbacks().invalidateControlArea = [this](int id) { repainted.insert(id); };
    }
    void TearDown() override
    {
        // The fixture is torn down in this order: timers off, repaint callback dropped, skin
        // unloaded, table reset. Dropping the callback matters because it captures this and must
        // not outlive the fixture.
        DisableFormTimers();
        SkinRepaintCallbacks() = {};
        SkinLoaded = false;
        SkinControlTable = {};
    }
    // One tick's repaints.
    std::set<int> Tick()
    {
        // The set is cleared first, so the result holds only the ids this one tick asked to
        // repaint.
        repainted.clear();
        timer.Tick();
        return repainted;
    }

    // The window and rows are declared before the timer, so both already exist when the timer's
    // constructor takes the window and the callback reads rows.
    QWidget window;
    QString rows = QStringLiteral("3 files");
    // On each tick the callback writes rows into the playlist's first text window, so a test
    // changes what a tick puts there by reassigning rows.
    WindowTextTimer timer{window, swPlaylist, [this] { SetControlText(PlayListEditorForm_PLTextWindow1, rows); }};
    std::set<int> repainted;
};

TEST_F(WindowTextTimerTest, TicksOnlyWhileTheTimersAreOnAndTheWindowIsShown)
{
    EXPECT_EQ(timer.Timer().interval(), 400);
    window.show();
    EXPECT_FALSE(timer.Timer().isActive()) << "the window timers are still off";
    EnableFormTimers();
    EXPECT_TRUE(timer.Timer().isActive());
    window.hide();
    EXPECT_FALSE(timer.Timer().isActive());
    window.show();
    EXPECT_TRUE(timer.Timer().isActive()) << "shown again";
    DisableFormTimers();
    EXPECT_FALSE(timer.Timer().isActive());
}

TEST_F(WindowTextTimerTest, RepaintsOnlyTheControlsWhoseLookChanged)
{
    EXPECT_TRUE(Tick().contains(PlayListEditorForm_PLTextWindow1)) << "the first tick draws what it found";
    EXPECT_EQ(Tick(), std::set<int>{}) << "nothing changed: nothing drawn";
    rows = QStringLiteral("4 files");
    EXPECT_EQ(Tick(), std::set<int>{PlayListEditorForm_PLTextWindow1});
    // The close button's look changes before the tick, so that tick has two changed controls to
    // repaint.
    SetControlMouseState(PlayListEditorForm_PLCloseWindowButton, meMouseClicked);
    rows = QStringLiteral("5 files");
    EXPECT_EQ(Tick(), (std::set<int>{PlayListEditorForm_PLTextWindow1, PlayListEditorForm_PLCloseWindowButton}))
        << "any control of its window, none of another";
    // With no skin loaded the tick skips both the callback and the repaint, so the text keeps the
    // value from the previous tick.
    SkinLoaded = false;
    rows = QStringLiteral("6 files");
    EXPECT_EQ(Tick(), std::set<int>{}) << "no skin: nothing put or drawn";
    EXPECT_EQ(GetControlText(PlayListEditorForm_PLTextWindow1), "5 files");
}

} // namespace
} // namespace morvex::test
