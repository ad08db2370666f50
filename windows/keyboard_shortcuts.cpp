// The shortcut table and its handler; see keyboard_shortcuts.h.
#include "windows/keyboard_shortcuts.h"

#include "core/application.h"
#include "core/call_hook.h"
#include "engine/audio_engine_interface.h"
#include "prefs/preferences_pages.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_slider_values.h"
#include "skin/skin_unit_template_form.h"
#include "skin/skin_window_operations.h"
#include "skin/skinned_windows.h"

#include <QGuiApplication>
#include <array>

namespace morvex {

namespace {

// Virtual key codes the table names besides letters.
constexpr uint16_t vkVolumeMute = 173;
constexpr uint16_t vkVolumeDown = 174;
constexpr uint16_t vkVolumeUp = 175;
constexpr uint16_t vkMediaNext = 176;
constexpr uint16_t vkMediaPrevious = 177;
constexpr uint16_t vkMediaStop = 178;
constexpr uint16_t vkMediaPlayPause = 179;
constexpr uint16_t vkF1 = 112;

// The main window's own procedure, as the mouse runs it on release.
template <MORVEXSkinControls_IDs Id>
void RunDeckProcedure()
{
    RunControlClickProcedure(Id);
}

// A simulated click on the main window, so the toggle state flips exactly as with the mouse.
template <MORVEXSkinControls_IDs Id>
void ClickDeckControl()
{
    ClickSkinControl(Id, SkinnedWindows().Deck);
}

// Pauses a playing song, resumes a paused one, and starts the current song otherwise.
void PlayOrPause()
{
    const auto state = MORVEX_AUDIOVIDEO_API_PlayerState.load();
    const bool pausable = state == MORVEX_AUDIOVIDEO_API_psPlaying || state == MORVEX_AUDIOVIDEO_API_psPaused;
    RunControlClickProcedure(pausable ? DeckForm_PauseButton : DeckForm_PlayButton);
}

// The slider's own procedure sets the engine volume; the window shows the moved knob.
template <int Step>
void StepVolume()
{
    StepControlValue(DeckForm_VolumeImage, 0, 100, Step);
    InvalidateControl(0, SkinnedWindows().Deck);
}

void ShowHelpPage()
{
    ShowPreferencesDialogAtPage(ppHelp);
}

// The mute key is taken so that the focused control never sees it, but it does nothing.
void Nothing() {}

struct ShortcutRow {
    const char* text;        // matched with the modifiers held; nullptr for none
    uint16_t mediaKey;       // matched alone; 0 for none
    uint16_t anyModifierKey; // matched whatever modifiers are held; 0 for none
    void (*action)();
};

constexpr std::array<ShortcutRow, 16> ShortcutTable{{
    {"CTRL+ALT+Z", vkMediaPrevious, 0, RunDeckProcedure<DeckForm_BackwardButton>},
    {"CTRL+ALT+X", 0, 0, RunDeckProcedure<DeckForm_PlayButton>},
    {"CTRL+ALT+C", 0, 0, RunDeckProcedure<DeckForm_PauseButton>},
    {nullptr, vkMediaPlayPause, 0, PlayOrPause},
    {"CTRL+ALT+V", vkMediaStop, 0, RunDeckProcedure<DeckForm_StopButton>},
    {"CTRL+ALT+B", vkMediaNext, 0, RunDeckProcedure<DeckForm_ForwardButton>},
    {"CTRL+ALT+N", 0, 0, RunDeckProcedure<DeckForm_EjectButton>},
    {"CTRL+ALT+R", 0, 0, RunDeckProcedure<DeckForm_RecordButton>},
    {"CTRL+ALT+Q", vkVolumeUp, 0, StepVolume<+5>},
    {"CTRL+ALT+A", vkVolumeDown, 0, StepVolume<-5>},
    {nullptr, vkVolumeMute, 0, Nothing},
    {nullptr, 0, vkF1, ShowHelpPage},
    {"CTRL+E", 0, 0, ClickDeckControl<DeckForm_EQButton>},
    {"CTRL+P", 0, 0, ClickDeckControl<DeckForm_PLButton>},
    {"CTRL+G", 0, 0, ClickDeckControl<DeckForm_VisExButton>},
    {"CTRL+D", 0, 0, ClickDeckControl<DeckForm_DBButton>},
}};

bool RowMatches(const ShortcutRow& row, uint16_t key)
{
    // A code of 0 is no key: it must not meet the rows' empty fields.
    if (key == 0)
        return false;
    return key == row.mediaKey || key == row.anyModifierKey
           || (row.text && MatchShortcutText(key, QString::fromLatin1(row.text)));
}

} // namespace

int GetModifierMask()
{
    return CallHookOrElse(ModifierMaskReader, [] {
        const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
        return (held.testFlag(Qt::ShiftModifier) ? mmShift : 0) | (held.testFlag(Qt::AltModifier) ? mmAlt : 0)
               | (held.testFlag(Qt::ControlModifier) ? mmCtrl : 0);
    });
}

bool MatchShortcutText(uint16_t Key, const QString& Text)
{
    // The key is compared first: most keys end here without reading the keyboard.
    if (Text.isEmpty() || Text.back().unicode() != Key)
        return false;
    const QString upper = Text.toUpper();
    const int mask = (upper.contains(QLatin1String("CTRL")) ? mmCtrl : 0)
                     | (upper.contains(QLatin1String("ALT")) ? mmAlt : 0)
                     | (upper.contains(QLatin1String("SHIFT")) ? mmShift : 0);
    return mask == GetModifierMask();
}

bool ShortcutMatches(uint16_t Key)
{
    for (const ShortcutRow& row : ShortcutTable)
        if (RowMatches(row, Key))
            return true;
    return false;
}

void ApplicationEvents1ShortCut(uint16_t Key, bool& Handled)
{
    Handled = false;
    for (const ShortcutRow& row : ShortcutTable) {
        if (!RowMatches(row, Key))
            continue;
        Handled = true;
        // A failing action is shown; the key still counts as taken.
        RunGuarded(row.action);
    }
}

} // namespace morvex
