// The main window's first show (the tail of the program's start-up) and its close query (the
// program's shut-down). Steps that belong to windows built elsewhere go through the hooks of
// windows_hooks.h.
#include "windows/deck_form.h"

#include "core/application.h"
#include "core/call_hook.h"
#include "core/file_deletion.h"
#include "core/program_globals.h"
#include "core/program_paths.h"
#include "core/program_windows.h"
#include "core/quit_request.h"
#include "core/settings_file.h"
#include "core/settings_store.h"
#include "core/startup_trace.h"
#include "core/ui_service.h"
#include "engine/audio_engine_interface.h"
#include "library/library_store.h"
#include "playlist/open_url_dialog_form.h"
#include "playlist/play_routine.h"
#include "playlist/playlist_adding.h"
#include "playlist/playlist_editor_form.h"
#include "playlist/playlist_file.h"
#include "playlist/playlist_find_dialog_form.h"
#include "playlist/playlist_item_index.h"
#include "playlist/playlist_state.h"
#include "plugins/dsp_plugin_activation.h"
#include "plugins/gen_plugin_host.h"
#include "prefs/recording_progress_form.h"
#include "skin/form_timers.h"
#include "skin/skin_files.h"
#include "skin/skinned_windows.h"
#include "windows/audio_engine_start.h"
#include "windows/preferences_calls.h"
#include "windows/program_minimizing.h"
#include "windows/skin_actions.h"
#include "windows/splash_screen_form.h"

#include <QCoreApplication>
#include <QEventLoopLocker>
#include <exception>

namespace morvex {

namespace {

// What a fault says, for the message that reports it.
QString FaultText(std::exception_ptr fault)
{
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown exception");
    }
}

} // namespace

//   1. seed  2. program folder  3. settings  4. engine  5. skin  6. click procedures
//   7. playlist repaint  8. freedb servers, encoders  9. dialog filters  10. DSP and general
//   plug-ins  11. window timers  12. right-click menu  13. recording inputs  14. splash
//   15. the CD rows that waited for the engine
//
// The random generator (1) is the toolkit's global one, seeded by the system, and the playlist
// window builds each dialog's filter when the dialog opens (9), so the file-type table a
// plug-in page changes later is always the one shown: neither needs a step here.
void TDeckForm::FormShow()
{
    TSkinUnitTemplateForm::FormShow();
    if (!DeckFirstShowPending)
        return;
    // Showing the windows from the settings shows this window again: the tail runs once.
    DeckFirstShowPending = false;
    MORVEX_AUDIOVIDEO_API_ProgramFolder = ProgramFolder();
    LoadDefaultSettingsFile();
    TraceStartupStep("settings read");
    StartAudioEngine();
    TraceStartupStep("engine started");
    // A skin that fails even as the built-in one is reported; the player still starts.
    RunGuarded([this] {
        QString loaded;
        LoadMORVEXSkin(SkinPathToAbsolute(Options_SkinToBeLoaded.Value), loaded);
    });
    TraceStartupStep("skin loaded");
    RegisterSkinActions();
    if (PlaylistEditorForm) {
        // The row drawn as current (a setting just read) is the one Play starts.
        MakePlaylistItemIndex(PlayListBox(), CurrentPlaylistIndex);
        PlaylistEditorForm->ListView().update();
    }
    TraceStartupStep("playlist repainted");
    CallHook(PreferencesCalls.LoadfreedbServersFromFile);
    CallHook(PreferencesCalls.LoadEncodersFromFile);
    TraceStartupStep("freedb servers and encoders loaded");
    ShutdownDSPPlugin();
    StartDSPPluginAtStartup();
    UnloadAllGenPlugins();
    LoadAllGenPlugins();
    TraceStartupStep("DSP and general plug-ins started");
    EnableFormTimers();
    CreatePopUpMenus();
    CallHook(PreferencesCalls.FillRecordingInputs);
    if (ReadShowSplashScreenSetting())
        ProgramWindows().DestroyForm(SplashScreenForm);
    // CD rows added before the engine started (the command-line files) are named now, as a
    // running player names those handed to it.
    NameUnreadCDTracks(PlayListBox(), true);
    TraceStartupStep("first show done");
}

void TDeckForm::FormCloseQuery(bool& CanClose)
{
    // Closed while the start-up runs (a box waits): the program ends once the start-up is done,
    // never with it half done.
    if (StartUpRunning()) {
        CanClose = false;
        RequestProgramQuit();
        return;
    }
    CanClose = true;
    // The windows are hidden before the lists and files are saved, so a box that tells of a
    // failed save is the only window left: closing it would end the event loop, and with it
    // the box of every later failure unseen. The loop runs until the close query is done.
    const QEventLoopLocker everyBoxShown;
    // The search dialog left open writes its history as it hides, before the settings go.
    if (PlaylistFindDialogForm && PlaylistFindDialogForm->isVisible())
        PlaylistFindDialogForm->hide();
    // Windows hidden only because the program was minimized are shown ones to the settings.
    ShowWindowsHiddenByMinimizing();
    SaveAllSettings(SkinnedWindows());
    if (RestoreDefaultsAtExit)
        DeleteSettingsFile();
    DisableFormTimers();
    MORVEX_AUDIOVIDEO_API_DetachWaveWriter();
    MORVEX_AUDIOVIDEO_API_CloseWaveWriter();
    if (RecordDialogForm)
        RecordDialogForm->hide();
    QCoreApplication::processEvents();
    ShutdownDSPPlugin();
    UnloadAllGenPlugins();
    CallHook(PreferencesCalls.SavefreedbServersToFile);
    CallHook(PreferencesCalls.SaveEncodersToFile);
    if (OpenURLDialogForm && OpenURLDialogForm->isVisible())
        OpenURLDialogForm->hide();
    // A play request waiting for a station to connect ends with the release (which gives the
    // connection up) instead of going on to another row of a released engine.
    EndWaitingPlayRequests();
    // The playlist and the clean-up below must not be lost to a fault of the engine's release:
    // it is reported (the main window owns the box, the program's last one) and closing goes on.
    try {
        FreeAudioEngine();
    } catch (...) {
        Ui().Message(MessageRequest{QStringLiteral("Error"), FaultText(std::current_exception()), MessageIcon::Error,
                                    mbOk, this});
    }
    SaveDefaultPlaylistAtClose();
    // The library is written when its window hides, which shut-down never does.
    SaveLibraryAtExit();
    // Files unpacked or downloaded for the moment go; "tempunzipped/extracted" and every
    // sub-folder stay, and no link is followed on the way.
    const QString program = ProgramFolder();
    for (const char* folder : {"tempunzipped", "tempunzipped/info", "tempunzipped/skins"})
        DeleteFolderFilesBelow(program, QString::fromLatin1(folder));
}

} // namespace morvex
