// The program body. The order of the start-up is fixed, and other parts rely on it: the
// settings have their defaults before any window exists, the main window is created first (so
// it is the program's main window), the file-type table exists before the command-line files
// reach the playlist, and the audio engine is loaded only at the main window's first show.
//
//   1. module start (skin resources, playlist state, input plug-in host, engine interface
//      defaults, engine registration)
//   2. program globals; 3. the application object, and at once the quit signals' handlers
//      (until the windows exist a signal ends the program at once; from then on a quit asked
//      for while the start-up runs waits until it is done)
//   4. title; 5. drag-full-windows on; 6. settings defaults
//   7. main window; 8. splash window when the settings ask for it; 9. the other nineteen windows
//  10. working folders; 11. default playlist; 12. file-type table; 13. command-line files
//  14. event loop (first show, running, close query); 15. drag-full-windows restored
#include "program/command_line_files.h"
#include "program/hooks.h"
#include "program/program_body.h"

#include "cddb/freedb_interface_form.h"
#include "core/application.h"
#include "core/command_line_names.h"
#include "core/drag_full_windows.h"
#include "core/program_globals.h"
#include "core/program_identity.h"
#include "core/program_paths.h"
#include "core/program_title.h"
#include "core/program_windows.h"
#include "core/quit_request.h"
#include "core/quit_signals.h"
#include "core/settings_store.h"
#include "core/startup_trace.h"
#include "engine/audio_api_defaults.h"
#include "engine/audio_engine_interface.h"
#include "engine/bass_engine.h"
#include "engine/bass_engine_scan.h"
#include "engine/engine_input_plugins.h"
#include "engine/equalizer_filter.h"
#include "library/cd_artwork.h"
#include "library/database_form.h"
#include "library/file_information.h"
#include "library/library_display_items_form.h"
#include "library/library_find_dialog_form.h"
#include "library/sort_dialog_form.h"
#include "library/tag_dialog_form.h"
#include "playlist/open_url_dialog_form.h"
#include "playlist/playlist_editor_form.h"
#include "playlist/playlist_file.h"
#include "playlist/playlist_find_dialog_form.h"
#include "playlist/playlist_state.h"
#include "plugins/input_plugin_host.h"
#include "plugins/input_plugin_installation.h"
#include "prefs/preferences_dialog_form.h"
#include "prefs/recording_progress_form.h"
#include "prefs/recording_settings_form.h"
#include "skin/default_skin_registration.h"
#include "skin/skin_unit_template_form.h"
#include "skin/skinned_windows.h"
#include "windows/command_line_file.h"
#include "windows/deck_form.h"
#include "windows/equalizer_form.h"
#include "windows/equalizer_presets_form.h"
#include "windows/external_control_dispatcher.h"
#include "windows/full_screen_controls_form.h"
#include "windows/program_folders.h"
#include "windows/splash_screen_form.h"
#include "windows/system_info_form.h"
#include "windows/visuals_screen_form.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>
#include <vector>

namespace morvex {

namespace {

// Windows that place themselves need X11: Wayland does not let a program move its windows.
// A choice in the environment is kept.
void ChooseDefaultPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

// The skinned windows repaint small boxes many times a second (meters, effect canvases, texts).
// Through MIT-SHM the toolkit waits for the X server (a round trip) before it paints again over
// a box it put before; through the X socket it never waits, and the few kilobytes cost less
// than the wait. The one large picture, the visuals screen's, has shared memory of its own
// (platform/x_shared_memory_surface.h). A value the user set is kept.
void SendWindowPixelsThroughSocket()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

} // namespace

void InitialiseProgramModules()
{
    RegisterDefaultSkinResources();
    InitialisePlaylistState();
    InstallInputPluginHost();
    SetAudioAPIDefaults();
    // The equalizer's bands are designed for 44.1 kHz stereo before any engine exists.
    InitEqualizerFilters(2, EQDefaultBandsFrequencies, 44100);
    RegisterBassEngine();
    DeckFirstShowPending = true;
}

QStringList CommandLineArguments(int argc, char** argv)
{
    return CommandLineFileNames(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
}

void StartProgram(const QStringList& arguments)
{
    ProgramTitleText = QString::fromLatin1(ProgramProductName) + QStringLiteral(" v")
                       + QString::fromLatin1(ProgramVersion) + QStringLiteral("     ");
    SetProgramTitle(ProgramTitleText);

    SavedDragFullWindows = GetDragFullWindows();
    SetDragFullWindows(true);

    SetDefaultSettings();
    TraceStartupStep("settings defaults");

    ProgramWindowOwner& windows = ProgramWindows();
    windows.CreateForm(DeckForm);
    TraceStartupStep("main window created");
    if (ReadShowSplashScreenSetting()) {
        windows.CreateForm(SplashScreenForm);
        SplashScreenForm->show();
        SplashScreenForm->repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        TraceStartupStep("splash shown");
    }
    windows.CreateForm(PreferencesDialogForm);
    windows.CreateForm(EqualizerForm);
    windows.CreateForm(PlaylistEditorForm);
    windows.CreateForm(VisualsScreenForm);
    windows.CreateForm(MORVEX_DatabaseForm);
    windows.CreateForm(FullScreenControlsForm);
    windows.CreateForm(SkinUnitTemplateForm);
    windows.CreateForm(SortDialogForm);
    windows.CreateForm(LibraryDisplayItemsForm);
    windows.CreateForm(TAGDialogForm);
    windows.CreateForm(SystemInfoForm);
    windows.CreateForm(EqualizerPresetsForm);
    windows.CreateForm(RecordDialogForm);
    windows.CreateForm(FreeDBInterfaceForm);
    windows.CreateForm(velmoraplayerapi);
    windows.CreateForm(PlaylistFindDialogForm);
    windows.CreateForm(FindDialogForm1);
    windows.CreateForm(OpenURLDialogForm);
    windows.CreateForm(RecordingDialogForm);
    TraceStartupStep("other windows created");
    // From here a shut-down has windows to close and settings to save: a quit signal is a
    // request like the main window's close button (held while the start-up runs).
    if (QuitSignals* quitSignals = QuitSignals::Installed())
        quitSignals->SetStage(QuitSignals::Stage::Deliver);
    InstallHooks();
    InstallSkinnedWindows(
        {DeckForm, EqualizerForm, PlaylistEditorForm, VisualsScreenForm, MORVEX_DatabaseForm, FullScreenControlsForm});
    SetMagnetMainForm(DeckForm);

    CreateProgramFolders();
    DefaultArtworkFileName = ProgramFolder() + QStringLiteral("cdartwork/NoArtworkSelected.bmp");
    TraceStartupStep("working folders");
    LoadDefaultPlaylistAtStart();
    TraceStartupStep("default playlist loaded");
    MORVEX_AUDIOVIDEO_API_ScanPlugins();
    TraceStartupStep("plug-in scan");
    ForwardCommandLineFiles(arguments);
    TraceStartupStep("command-line files");
}

void BeginProgramStartUp()
{
    BeginStartUp();
}

int RunProgram()
{
    DeckForm->show();
    TraceStartupStep("main window shown");
    TraceFirstExposeAndPaint(*DeckForm, "main window mapped", "main window painted");
    // The first show was the start-up's end: a quit asked for during it runs now.
    EndStartUp();
    return QCoreApplication::exec();
}

void FinishProgram()
{
    SetDragFullWindows(SavedDragFullWindows);
    InstallSkinnedWindows({});
    SetMagnetMainForm(nullptr);
    ProgramWindows().DestroyAll();
}

int MainProgramBody(int argc, char** argv)
{
    ReadStartupTraceSetting();
    TraceStartupStep("program body");
    InitialiseProgramModules();
    TraceStartupStep("modules initialised");
    FirstSkinLoadPending = true;
    RestoreDefaultsAtExit = false;

    ChooseDefaultPlatform();
    SendWindowPixelsThroughSocket();
    // The toolkit gets the program's name alone: every argument is a file (the front has read
    // the options), even one that looks like an option of the toolkit's.
    int toolkitArgc = std::min(argc, 1);
    Application app(toolkitArgc, argv);
    TraceStartupStep("application object");
    // Ctrl+C, kill and a log-out end the program as the main window's close button does, also
    // while a start-up box waits: the request is held until the start-up is done. Before the
    // windows exist there is nothing to save yet, and the start may wait long (a settings file
    // on a slow or stuck mount): a signal then ends the program at once, writing nothing.
    QuitSignals quitSignals(RequestProgramQuit, QuitSignals::Stage::EndAtOnce);
    BeginProgramStartUp();
    StartProgram(CommandLineArguments(argc, argv));
    const int result = RunProgram();
    FinishProgram();
    return result;
}

} // namespace morvex
