// The main window's events and its skin load; see deck_form.h. The start-up tail and the
// shut-down are in deck_form_lifecycle.cpp.
#include "windows/deck_form.h"

#include "core/program_title.h"
#include "core/program_windows.h"
#include "core/settings_records.h"
#include "core/window_helpers.h"
#include "engine/audio_engine_interface.h"
#include "playlist/playlist_adding.h"
#include "prefs/prefs_hooks.h"
#include "skin/skin_files.h"
#include "skin/skin_loader.h"
#include "skin/skinned_windows.h"
#include "windows/deck_timer.h"
#include "windows/keyboard_shortcut_filter.h"

#include <QCoreApplication>
#include <QMenu>
#include <QSystemTrayIcon>

namespace morvex {

TDeckForm::TDeckForm(QWidget* parent) : TSkinUnitTemplateForm(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("DeckForm"));
    setWindowTitle(QStringLiteral("MORVEX_Deck"));
    // The desktop names the program by the main window: its caption carries the program's title.
    SetProgramTitleWindow(this);
    setAcceptDrops(true);
    resize(275, 116);
    FormCreate();
}

TDeckForm::~TDeckForm()
{
    PlaylistAddingHooks.LoadSkin = nullptr;
    PrefsHooks.LoadSkin = nullptr;
    if (MORVEX_AUDIOVIDEO_API_MainWindowHandle == this)
        MORVEX_AUDIOVIDEO_API_MainWindowHandle = nullptr;
}

void TDeckForm::FormCreate()
{
    // The engine and the plug-in hosts use the main window as the owner of their messages.
    MORVEX_AUDIOVIDEO_API_MainWindowHandle = this;
    InstallKeyboardShortcuts();
    PopupMenu1 = std::make_unique<QMenu>(this);
    CreateTrayIcon();
    // Registered now, started with the other window timers at the end of the first show.
    InstallDeckTimer(*this);
    // A compressed skin dropped anywhere (or named on the command line) is loaded here, the
    // one place that knows all skinned windows.
    PlaylistAddingHooks.LoadSkin = [this] {
        QString loaded;
        LoadMORVEXSkin(SkinPathToAbsolute(Options_SkinToBeLoaded.Value), loaded);
    };
    // The skins page loads its choice here too.
    PrefsHooks.LoadSkin = [this](const QString& Path, QString& Loaded) { LoadMORVEXSkin(Path, Loaded); };
}

void TDeckForm::FormActivate()
{
    TSkinUnitTemplateForm::FormActivate();
    // SetWindowUndecorated touches a window only when its frame flag is missing.
    const SkinnedWindowSet& windows = SkinnedWindows();
    for (TSkinUnitTemplateForm* window : {static_cast<TSkinUnitTemplateForm*>(this), windows.Equalizer,
                                          windows.Playlist, windows.Visuals, windows.Library, windows.FullScreen})
        if (window)
            SetWindowUndecorated(*window);
}

void TDeckForm::FormMouseDown(Qt::MouseButton Button, Qt::MouseButtons Shift, int X, int Y)
{
    TSkinUnitTemplateForm::FormMouseDown(Button, Shift, X, Y);
    if (SkinLoaded && Button == Qt::RightButton)
        PopupMenu1->popup(mapToGlobal(QPoint(X, Y)));
}

void TDeckForm::FormClose()
{
    QCoreApplication::quit();
}

void TDeckForm::LoadMORVEXSkin(const QString& SkinName, QString& LoadedName)
{
    try {
        LoadSkin(SkinName, LoadedName);
    } catch (...) {
        LoadSkin(DefaultSkinName, LoadedName);
    }
}

} // namespace morvex
