// Windows left open and minimized come back when the user asks for them again (under a window
// manager without a taskbar nothing else brings them back); the presets dialog comes back as
// it was left, its preview and what Cancel puts back untouched.
#include "engine/engine_hooks.h"
#include "playlist/open_url_dialog_form.h"
#include "playlist/playlist_find_dialog_form.h"
#include "prefs/preferences_dialog_form.h"
#include "prefs/preferences_pages.h"
#include "prefs/recording_settings_form.h"
#include "skin/skin_control_accessors.h"
#include "tests/windows/running_program.h"
#include "windows/equalizer_presets_form.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

using namespace morvex;

namespace {

bool Minimized(const QWidget* window)
{
    return window->windowState().testFlag(Qt::WindowMinimized);
}

void Minimize(QWidget* window)
{
    // The toolkit's own minimizing, as the window manager's button gives it.
    window->setWindowState(window->windowState() | Qt::WindowMinimized);
}

} // namespace

TEST(MinimizedWindows, ComeBackWhenAskedForAgain)
{
    test::RunningProgram program;
    struct Case {
        const char* name;
        std::function<QWidget*()> window;
        std::function<void()> ask;
    };
    const Case cases[] = {
        {"equalizer presets", [] { return EqualizerPresetsForm; },
         [] { RunControlClickProcedure(EqualizerForm_EQPresetsButton); }},
        {"preferences", [] { return PreferencesDialogForm; }, [] { ShowPreferencesDialogAtPage(3); }},
        {"playlist search", [] { return PlaylistFindDialogForm; }, [] { ShowPlaylistFindDialog(); }},
        {"add address", [] { return OpenURLDialogForm; }, [] { ShowOpenURLDialog(); }},
        {"recording settings", [] { return RecordingDialogForm; }, [] { EngineHooks.ShowRecordingDialog(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* window = c.window();
        ASSERT_NE(window, nullptr);
        c.ask();
        ASSERT_TRUE(window->isVisible());
        Minimize(window);
        ASSERT_TRUE(Minimized(window));
        c.ask();
        EXPECT_FALSE(Minimized(window));
        EXPECT_TRUE(window->isVisible());
        window->close();
    }
}

TEST(MinimizedWindows, ThePresetsDialogComesBackWithItsPreview)
{
    test::RunningProgram program;
    const int band = EqualizerForm_EQBand1Image;
    const int before = GetControlValue(band);
    ASSERT_NE(before, 75);
    RunControlClickProcedure(EqualizerForm_EQPresetsButton);
    EqualizerPresetsForm->EQPresetsListBox->setCurrentRow(6); // previews Rock: 75 at 31 Hz
    ASSERT_EQ(GetControlValue(band), 75);

    Minimize(EqualizerPresetsForm);
    RunControlClickProcedure(EqualizerForm_EQPresetsButton);
    ASSERT_FALSE(Minimized(EqualizerPresetsForm));
    // Neither hidden nor opened again on the way: the preview stays, and Cancel still puts back
    // the equalizer found at the opening.
    EXPECT_EQ(GetControlValue(band), 75);
    EXPECT_EQ(EqualizerPresetsForm->EQPresetsListBox->currentRow(), 6);
    EqualizerPresetsForm->Button2->click();
    EXPECT_EQ(GetControlValue(band), before);
}
