// Where every hook is filled; see hooks.h.
#include "program/hooks.h"

#include "cddb/freedb_interface_form.h"
#include "core/core_hooks.h"
#include "core/ui_service.h"
#include "core/window_to_front.h"
#include "engine/engine_hooks.h"
#include "library/file_information.h"
#include "playlist/playlist_hooks.h"
#include "plugins/vis_plugin_host.h"
#include "prefs/prefs_hooks.h"
#include "prefs/recording_settings_form.h"
#include "program/command_line_files.h"
#include "windows/click_procedures.h"
#include "windows/deck_form.h"
#include "windows/equalizer_controls.h"
#include "windows/player_to_front.h"
#include "windows/song_title_windows.h"
#include "windows/system_info_form.h"
#include "windows/visuals_screen_form.h"
#include "windows/visuals_screen_logic.h"
#include "windows/windows_hooks.h"

#include <QCoreApplication>
#include <utility>

namespace morvex {

namespace {

// A hook a window already filled from its own instance stays as it is.
template <class Fn, class Value>
void FillIfEmpty(Fn& hook, Value value)
{
    if (!hook)
        hook = std::move(value);
}

void FillPlaylistHooks()
{
    PlaylistHookSet& hooks = PlaylistHooks;
    FillIfEmpty(hooks.ShowSongTitles, ShowSongTitles);
    FillIfEmpty(hooks.ClickSkinControl, [](int32_t id) { ClickControlInItsWindow(id); });
    FillIfEmpty(hooks.HandEqualizerValuesToEngine, [] { ApplyEqualizer(); });
    FillIfEmpty(hooks.IsVisualsScreenVisible, [] { return VisualsScreenForm && VisualsScreenForm->isVisible(); });
    // The plug-in draws on the visuals screen, and only while that screen shows.
    FillIfEmpty(hooks.StartSelectedVisPlugin, [] {
        if (VisualsScreenForm && VisualsScreenForm->isVisible())
            StartSelectedVisPlugin(*VisualsScreenForm->VisualsScreenDrawingPaintBox);
    });
    FillIfEmpty(hooks.StopSelectedVisPlugin, [] {
        if (VisualsScreenForm && VisualsScreenForm->isVisible())
            StopSelectedVisPlugin(*VisualsScreenForm->VisualsScreenDrawingPaintBox);
    });
}

// The main window fills the skin loading itself, while it lives.
void FillPrefsHooks()
{
    PrefsHooks.ShowSystemInformation = [] {
        if (SystemInfoForm)
            Ui().ExecModal(*SystemInfoForm);
    };
    PrefsHooks.HideVisualsScreen = [] {
        if (VisualsScreenForm)
            VisualsScreenForm->hide();
    };
    PrefsHooks.StopVisualsScreenPlugin = [] {
        if (VisualsScreenForm && VisualsScreenForm->VisualsScreenDrawingPaintBox)
            StopSelectedVisPlugin(*VisualsScreenForm->VisualsScreenDrawingPaintBox);
        else
            StopVisPlugin();
    };
    PrefsHooks.RepaintVisualsScreen = [] {
        if (VisualsScreenForm && VisualsScreenForm->VisualsScreenDrawingPaintBox)
            VisualsScreenForm->VisualsScreenDrawingPaintBox->update();
    };
    PrefsHooks.ClickControl = [](int Control) { ClickControlInItsWindow(Control); };
}

// The engine's slot that shows the recording settings window.
void FillRecordingHooks()
{
    EngineHooks.ShowRecordingDialog = [] {
        if (RecordingDialogForm)
            BringWindowToFront(*RecordingDialogForm);
    };
}

// A second start hands its files over as this start's own command line gives them.
void FillSecondStartHook()
{
    WindowsHooks.FilesHandedOver = [](const QStringList& Files) {
        if (Files.isEmpty())
            BringPlayerToFront();
        else
            ForwardCommandLineFiles(Files);
    };
}

} // namespace

void InstallHooks()
{
    // The program ends as the main window's close button ends it.
    CoreHooks.QuitProgram = [] {
        if (DeckForm)
            DeckForm->close();
        else
            QCoreApplication::quit();
    };
    FillRecordingHooks();
    FillSecondStartHook();
    FillPlaylistHooks();
    FillPrefsHooks();
    InstallCDDBDialogs();
    InstallFileInformation();
}

} // namespace morvex
