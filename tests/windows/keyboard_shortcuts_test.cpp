// The keyboard shortcuts through real key events on a focused control, with the application-wide
// filter installed: each key with and without its modifiers, the multimedia keys by player state,
// the volume keys at the slider's ends (the slider's procedure reaching the fake engine), the
// main window's toggles as simulated clicks, and keys the table does not know.
#include "windows/keyboard_shortcuts.h"

#include "engine/audio_engine_interface.h"
#include "prefs/preferences_dialog_form.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_sets.h"
#include "skin/skin_control_table.h"
#include "skin/skin_loader.h"
#include "skin/skin_parameters.h"
#include "skin/skin_slider_values.h"
#include "skin/skin_unit_template_form.h"
#include "skin/skinned_windows.h"
#include "tests/support/fake_audio_engine.h"
#include "windows/deck_form.h"
#include "windows/keyboard_shortcut_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace morvex {
namespace {

constexpr int None = 0;

// The focused control: counts the key presses that reach it.
class FocusedEdit : public QLineEdit {
public:
    int keysSeen = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        ++keysSeen;
        QLineEdit::keyPressEvent(event);
    }
};
constexpr int CtrlAlt = mmCtrl | mmAlt;

class KeyboardShortcuts : public testing::Test {
protected:
    void SetUp() override
    {
        FillDefaultSkinControls();
        BuildFormControlSets();
        SkinParameters = SkinParametersRecord();
        deck = std::make_unique<TSkinUnitTemplateForm>();
        SkinnedWindows() = SkinnedWindowSet{};
        SkinnedWindows().Deck = deck.get();
        LayoutSkinnedWindows(SkinnedWindows());
        SkinLoaded = true;
        // The main window's procedures, recorded; the volume slider's acts as the real one does.
        for (int id = DeckForm_BackwardButton; id <= DeckForm_DBButton; ++id)
            SetControlClickProcedure(static_cast<MORVEXSkinControls_IDs>(id), [this, id] { ran.push_back(id); });
        SetControlClickProcedure(DeckForm_VolumeImage, [this] {
            ran.push_back(DeckForm_VolumeImage);
            MORVEX_AUDIOVIDEO_API_VolumeValue = GetControlValue(DeckForm_VolumeImage);
            MORVEX_AUDIOVIDEO_API_SetVolume();
        });
        ModifierMaskReader = [this] { return mask; };
        InstallKeyboardShortcuts();
        focused.show();
    }
    void TearDown() override
    {
        ModifierMaskReader = nullptr;
        for (StringIdentStructure& c : SkinControlTable)
            c.OnClick = nullptr;
        SkinnedWindows() = SkinnedWindowSet{};
        SkinLoaded = false;
        DeckFirstShowPending = false;
        PreferencesDialogForm = nullptr;
    }

    // Presses the key on the focused line edit with `held` down; true when the filter took it.
    bool Press(int qtKey, int held, const QString& text = {})
    {
        mask = held;
        ran.clear();
        const int seen = focused.keysSeen;
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(&focused, &press);
        return focused.keysSeen == seen;
    }

    test::FakeAudioEngine engine;
    std::unique_ptr<TSkinUnitTemplateForm> deck;
    FocusedEdit focused;
    int mask = None;
    std::vector<int> ran;
};

TEST_F(KeyboardShortcuts, EachKeyRunsItsProcedureOnlyWithExactlyItsModifiers)
{
    struct Case {
        int key;
        int procedure;
    };
    const Case cases[] = {
        {Qt::Key_Z, DeckForm_BackwardButton}, {Qt::Key_X, DeckForm_PlayButton},    {Qt::Key_C, DeckForm_PauseButton},
        {Qt::Key_V, DeckForm_StopButton},     {Qt::Key_B, DeckForm_ForwardButton}, {Qt::Key_N, DeckForm_EjectButton},
        {Qt::Key_R, DeckForm_RecordButton},
    };
    for (const Case& c : cases) {
        const QString letter = QString(QChar(c.key)).toLower();
        SCOPED_TRACE(letter.toStdString());
        EXPECT_TRUE(Press(c.key, CtrlAlt, letter));
        EXPECT_EQ(ran, std::vector<int>{c.procedure});
        // Without the modifiers, with one of them, or with Shift as well, the letter is typed.
        for (int held : {None, int(mmCtrl), int(mmAlt), CtrlAlt | mmShift}) {
            focused.clear();
            EXPECT_FALSE(Press(c.key, held, letter));
            EXPECT_TRUE(ran.empty());
            EXPECT_EQ(focused.text(), letter);
        }
    }
}

TEST_F(KeyboardShortcuts, MultimediaKeysActWhateverModifiersAreHeld)
{
    const std::pair<int, int> cases[] = {
        {Qt::Key_MediaPrevious, DeckForm_BackwardButton},
        {Qt::Key_MediaStop, DeckForm_StopButton},
        {Qt::Key_MediaNext, DeckForm_ForwardButton},
    };
    for (const auto& [key, procedure] : cases)
        for (int held : {None, CtrlAlt | mmShift}) {
            EXPECT_TRUE(Press(key, held));
            EXPECT_EQ(ran, std::vector<int>{procedure});
        }
    // The mute key is taken and does nothing.
    EXPECT_TRUE(Press(Qt::Key_VolumeMute, None));
    EXPECT_TRUE(ran.empty());
}

TEST_F(KeyboardShortcuts, PlayPauseKeyPausesOrResumesAndOtherwiseStarts)
{
    const std::pair<MORVEX_AUDIOVIDEO_API_CurrentAudioPlayerStateOptions, int> cases[] = {
        {MORVEX_AUDIOVIDEO_API_psPlaying, DeckForm_PauseButton},
        {MORVEX_AUDIOVIDEO_API_psPaused, DeckForm_PauseButton},
        {MORVEX_AUDIOVIDEO_API_psStopped, DeckForm_PlayButton},
        {MORVEX_AUDIOVIDEO_API_psEndOfAudioFile, DeckForm_PlayButton},
    };
    for (const auto& [state, procedure] : cases) {
        MORVEX_AUDIOVIDEO_API_PlayerState = state;
        for (int key : {Qt::Key_MediaPlay, Qt::Key_MediaTogglePlayPause}) {
            EXPECT_TRUE(Press(key, mmShift));
            EXPECT_EQ(ran, std::vector<int>{procedure}) << int(state);
        }
    }
}

TEST_F(KeyboardShortcuts, VolumeStepsStopAtTheEndsAndStillReachTheEngine)
{
    SetControlValueAndExecute(DeckForm_VolumeImage, 0, 100, 98);
    engine.calls.clear();
    EXPECT_TRUE(Press(Qt::Key_Q, CtrlAlt, "q"));
    EXPECT_EQ(GetControlValue(DeckForm_VolumeImage), 100);
    EXPECT_TRUE(Press(Qt::Key_VolumeUp, None));
    EXPECT_EQ(GetControlValue(DeckForm_VolumeImage), 100);
    EXPECT_EQ(ran, std::vector<int>{DeckForm_VolumeImage});
    EXPECT_EQ(engine.CallsStartingWith({"SetVolume"}), (std::vector<QString>{"SetVolume 100", "SetVolume 100"}));

    SetControlValueAndExecute(DeckForm_VolumeImage, 0, 100, 3);
    engine.calls.clear();
    EXPECT_TRUE(Press(Qt::Key_VolumeDown, CtrlAlt));
    EXPECT_TRUE(Press(Qt::Key_A, CtrlAlt, "a"));
    EXPECT_EQ(GetControlValue(DeckForm_VolumeImage), 0);
    EXPECT_EQ(engine.CallsStartingWith({"SetVolume"}), (std::vector<QString>{"SetVolume 0", "SetVolume 0"}));

    EXPECT_TRUE(Press(Qt::Key_Q, CtrlAlt, "q"));
    EXPECT_EQ(engine.CallsStartingWith({"SetVolume"}).back(), "SetVolume 5");
    EXPECT_FALSE(Press(Qt::Key_Q, mmCtrl, "q"));
    EXPECT_EQ(GetControlValue(DeckForm_VolumeImage), 5);
}

TEST_F(KeyboardShortcuts, CtrlLettersClickTheMainWindowsToggles)
{
    const std::pair<int, int> cases[] = {
        {Qt::Key_E, DeckForm_EQButton},
        {Qt::Key_P, DeckForm_PLButton},
        {Qt::Key_G, DeckForm_VisExButton},
        {Qt::Key_D, DeckForm_DBButton},
    };
    for (const auto& [key, button] : cases) {
        SetControlChecked(button, true);
        // The click goes through the window, so the button's toggle state flips as with the mouse.
        EXPECT_TRUE(Press(key, mmCtrl, "x"));
        EXPECT_EQ(ran, std::vector<int>{button});
        EXPECT_FALSE(IsControlChecked(button));
        EXPECT_TRUE(Press(key, mmCtrl, "x"));
        EXPECT_TRUE(IsControlChecked(button));
        EXPECT_FALSE(Press(key, CtrlAlt, "x"));
        EXPECT_TRUE(ran.empty());
    }
}

TEST_F(KeyboardShortcuts, F1ShowsThePreferencesWithAnyModifiers)
{
    TPreferencesDialogForm preferences;
    PreferencesDialogForm = &preferences;
    for (int held : {None, CtrlAlt | mmShift}) {
        preferences.hide();
        EXPECT_TRUE(Press(Qt::Key_F1, held));
        EXPECT_TRUE(preferences.isVisible());
    }
    // F2 and the digit 1 (the last character of "F1") are not F1.
    preferences.hide();
    EXPECT_FALSE(Press(Qt::Key_F2, None));
    EXPECT_FALSE(Press(Qt::Key_1, None, "1"));
    EXPECT_FALSE(preferences.isVisible());
}

TEST_F(KeyboardShortcuts, UnknownKeysAndKeysBeforeTheFirstShowReachTheFocusedControl)
{
    for (int held : {None, CtrlAlt, int(mmCtrl)}) {
        focused.clear();
        EXPECT_FALSE(Press(Qt::Key_K, held, "k"));
        EXPECT_EQ(focused.text(), "k");
    }
    EXPECT_FALSE(Press(Qt::Key_Escape, None));
    EXPECT_TRUE(ran.empty());

    // Until the first show binds the procedures, even a table key goes to the control.
    DeckFirstShowPending = true;
    focused.clear();
    EXPECT_FALSE(Press(Qt::Key_Z, CtrlAlt, "z"));
    EXPECT_EQ(focused.text(), "z");
    EXPECT_TRUE(ran.empty());
}

TEST_F(KeyboardShortcuts, TableKeysWinTheShortcutOverrideSoNoToolkitShortcutTakesThem)
{
    QWidget plain;
    auto overridden = [&](int key, int held) {
        mask = held;
        QKeyEvent event(QEvent::ShortcutOverride, key, Qt::NoModifier);
        event.ignore();
        QApplication::sendEvent(&plain, &event);
        return event.isAccepted();
    };
    EXPECT_TRUE(overridden(Qt::Key_E, mmCtrl));
    EXPECT_TRUE(overridden(Qt::Key_MediaNext, None));
    EXPECT_FALSE(overridden(Qt::Key_E, None));
    EXPECT_FALSE(overridden(Qt::Key_K, CtrlAlt));
    // Only the key press acts.
    EXPECT_TRUE(ran.empty());
}

TEST(ShortcutText, ModifierWordsAreFoundAnywhereAndMustMatchExactly)
{
    int held = 0;
    ModifierMaskReader = [&held] { return held; };
    held = mmCtrl | mmAlt;
    EXPECT_TRUE(MatchShortcutText('Z', "Ctrl+Alt+Z"));
    EXPECT_FALSE(MatchShortcutText('Z', "CTRL+ALT+z")); // the key is the character itself
    EXPECT_TRUE(MatchShortcutText('Z', "CTRLALTZ"));    // containment, not words
    EXPECT_FALSE(MatchShortcutText('Y', "CTRL+ALT+Z"));
    held = mmShift;
    EXPECT_TRUE(MatchShortcutText('X', "SHIFT+X"));
    EXPECT_FALSE(MatchShortcutText('X', "SHIFT+CTRL+X"));
    EXPECT_FALSE(MatchShortcutText('X', ""));
    ModifierMaskReader = nullptr;
}

} // namespace
} // namespace morvex
