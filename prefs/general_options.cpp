// The "General Options" page's settings; see general_options.h.
#include "prefs/general_options.h"

#include "core/program_globals.h"
#include "core/program_title.h"
#include "core/ui_service.h"
#include "engine/audio_engine_interface.h"
#include "skin/skin_control_defaults.h"
#include "skin/skin_slider_values.h"
#include "skin/skin_unit_template_form.h"
#include "skin/skinned_windows.h"

namespace morvex {

namespace {

// The five windows take the level at once, shown or not.
void ApplyStayOnTop(bool Checked)
{
    // SetAllFormsStayOnTop is told the new state first; then each of the five windows that exists
    // has its level set by SetFormLevelByFlag, and null windows are skipped.
    const SkinnedWindowSet& windows = SkinnedWindows();
    SetAllFormsStayOnTop(windows, Checked);
    for (TSkinUnitTemplateForm* window :
         {windows.Deck, windows.Equalizer, windows.Playlist, windows.Visuals, windows.Library})
        if (window)
            SetFormLevelByFlag(*window);
}

// The desktop's screen saver is not switched by the player on this platform.
void ApplyScreenSaver(bool) {}

// A scrolled title starts again from its beginning (and stays there when scrolling is off).
void ApplyTitleScrolling(bool)
{
    // The box's state is not read: the title is set again from ProgramTitleText whichever way the
    // box went.
    SetProgramTitle(ProgramTitleText);
}

void ApplyHaltOnDefectiveFile(bool Checked)
{
    // StoreGeneralOption has already written the setting, so after this the setting and the
    // engine's flag hold the same value.
    MORVEX_AUDIOVIDEO_API_ShowEngineErrors = Checked;
}

} // namespace

const std::array<GeneralOptionBox, 9>& GeneralOptionBoxes()
{
    // A function-local static is built once, on the first call, and lives for the whole program.
    // The page's click lambdas depend on this, because they keep references to these rows. Each
    // row holds a box's name, its caption, the boolean setting it writes and an optional effect.
    // The order is the page's order: the first six rows belong to the General group.
    static const std::array<GeneralOptionBox, 9> boxes{{
        {"CheckBox1", "Always on Top", &Options_StayOnTopState, &ApplyStayOnTop},
        {"CheckBox4", "Show Splash Screen", &Options_ShowSplashScreen, nullptr},
        {"CheckBox5", "Screen Saver Enabled", &Options_ScreenSaverState, &ApplyScreenSaver},
        {"CheckBox8", "Global Hotkeys support", &Options_EnableWideHotkeysSupport, nullptr},
        {"CheckBox10", "Application Title scrolling", &Options_ApplicationTitleScrolling, &ApplyTitleScrolling},
        {"CheckBox11", "Minimize to Tray", &Options_MinimizeToTrayState, nullptr},
        {"CheckBox6", "Halt Playback on Defective File", &Options_PlaylistHaltOnDefectiveFile,
         &ApplyHaltOnDefectiveFile},
        {"CheckBox7", "Add Subdirectories too on ADD-DIR", &Options_PlaylistAddSubDirectories, nullptr},
        {"CheckBox9", "Advanced Playlist mode", &Options_PlaylistAdvancedMode, nullptr},
    }};
    return boxes;
}

void StoreGeneralOption(const GeneralOptionBox& Box, bool Checked)
{
    // The setting is written before the effect runs, so an effect that reads the setting already
    // sees the new state.
    Box.Setting->Value = Checked;
    if (Box.Effect)
        Box.Effect(Checked);
}

void ShowAdvancedPlaylistExplanation()
{
    // Each \r starts a new line in the message, so the two numbered points stand on lines of their
    // own.
    ShowMessage(
        QStringLiteral("Advanced Playlists Explanation:\r\r"
                       "1. In advanced mode the playlist remembers for each song its pitch, tempo, "
                       "equalizer sample rate, equalizer bands and preamp.\r"
                       "2. Changing these controls then affects only the song that is playing."));
}

void AskRestoreDefaultsAtExit()
{
    const QString question = QStringLiteral(
        " Default options will take affect  \rthe next time you start "
        "application\r       Do you wish to Continue?    ");
    // Only Yes sets the flag. No, or closing the dialog, leaves RestoreDefaultsAtExit as it was.
    // Nothing changes now in either case.
    if (MessageDlg(question, MessageIcon::Warning, mbYes | mbNo) == mbYes)
        RestoreDefaultsAtExit = true;
}

void ResetDefaultSliders()
{
    // Each control gets 50 in a 0 to 100 range, the middle, and its own procedure runs as if the
    // user had moved it.
    SetControlValueAndExecute(DeckForm_BalanceImage, 0, 100, 50);
    SetControlValueAndExecute(DeckForm_PitchImage, 0, 100, 50);
    SetControlValueAndExecute(DeckForm_VolumeImage, 0, 100, 50);
    // The id steps by 2 from the tempo image up to the tenth band's image. This relies on the
    // equalizer control ids lying two apart in that order; the ids in between are not touched.
    for (int id = EqualizerForm_EQTempoImage; id <= EqualizerForm_EQBand10Image; id += 2)
        SetControlValueAndExecute(id, 0, 100, 50);
}

} // namespace morvex
