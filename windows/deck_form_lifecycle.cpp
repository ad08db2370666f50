// The main window's first show (the tail of the program's start-up) and its close query (the
// program's shut-down). Steps whose owners are not in the program yet are marked where they go.
#include "windows/deck_form.h"

#include "core/file_deletion.h"
#include "core/program_globals.h"
#include "core/program_paths.h"
#include "core/program_windows.h"
#include "core/settings_store.h"
#include "engine/audio_engine_interface.h"
#include "library/library_store.h"
#include "playlist/open_url_dialog_form.h"
#include "playlist/playlist_file.h"
#include "plugins/dsp_plugin_activation.h"
#include "plugins/gen_plugin_host.h"
#include "prefs/record_dialog_form.h"
#include "skin/skin_files.h"
#include "skin/skin_loader.h"
#include "skin/skinned_windows.h"
#include "windows/audio_engine_start.h"
#include "windows/splash_screen_form.h"

#include <QCoreApplication>
#include <QFile>

namespace morvex {

void TDeckForm::FormShow()
{
    TSkinUnitTemplateForm::FormShow();
    if (!DeckFirstShowPending)
        return;
    // Showing the windows from the settings shows this window again: the tail runs once.
    DeckFirstShowPending = false;
    MORVEX_AUDIOVIDEO_API_ProgramFolder = ProgramFolder();
    LoadDefaultSettingsFile();
    StartAudioEngine();
    LoadSkinOrDefault(SkinPathToAbsolute(Options_SkinToBeLoaded.Value));
    // Next, as their parts arrive: the click procedures, the freedb server and encoder lists,
    // the playlist dialogs' filters.
    ShutdownDSPPlugin();
    StartDSPPluginAtStartup();
    UnloadAllGenPlugins();
    LoadAllGenPlugins();
    // Then the window timers, the pop-up menus and the recording input.
    if (ReadShowSplashScreenSetting())
        ProgramWindows().DestroyForm(SplashScreenForm);
}

void TDeckForm::FormCloseQuery(bool& CanClose)
{
    CanClose = true;
    SaveAllSettings(SkinnedWindows());
    if (RestoreDefaultsAtExit)
        QFile::remove(SettingsFileName());
    // Window timers stop here.
    MORVEX_AUDIOVIDEO_API_DetachWaveWriter();
    MORVEX_AUDIOVIDEO_API_CloseWaveWriter();
    if (RecordDialogForm)
        RecordDialogForm->hide();
    QCoreApplication::processEvents();
    ShutdownDSPPlugin();
    UnloadAllGenPlugins();
    // The freedb server and encoder lists are written here.
    if (OpenURLDialogForm && OpenURLDialogForm->isVisible())
        OpenURLDialogForm->hide();
    FreeAudioEngine();
    SaveDefaultPlaylistAtClose();
    // The library is written when its window hides, which shut-down never does.
    SaveLibraryAtExit();
    // Files unpacked or downloaded for the moment go; "tempunzipped/extracted" stays.
    const QString temp = ProgramFolder() + QStringLiteral("tempunzipped");
    DeleteFolderFiles(temp);
    DeleteFolderFiles(temp + QStringLiteral("/info"));
    DeleteFolderFiles(temp + QStringLiteral("/skins"));
}

} // namespace morvex
