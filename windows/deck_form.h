// The main window: the player's front panel. It is the first window the program creates, so
// closing it ends the program. Its first show runs the tail of the start-up (settings, engine,
// skin, plug-ins, timers) and its close query runs the shut-down. Besides its skin controls it
// owns the right-click menu, the tray icon with its menu and the drops of files.
//
// The window is split by concern: events and the skin load here (deck_form.cpp), first show
// and close query (deck_form_lifecycle.cpp), right-click menu (deck_form_menus.cpp), tray
// (deck_form_tray.cpp), drops and the command line (deck_form_drop.cpp).
#pragma once

#include "skin/skin_unit_template_form.h"
#include "windows/deck_first_show.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace morvex {

class TDeckForm : public TSkinUnitTemplateForm {
public:
    explicit TDeckForm(QWidget* parent = nullptr);
    ~TDeckForm() override;

    void FormCreate();
    // Every show; the start-up tail runs only on the first one.
    void FormShow() override;
    // Keeps the player's windows without window-manager frames; a flag is set only when it
    // changes, since changing it re-creates a visible window (which activates it again).
    void FormActivate() override;
    // The skin's mouse protocol, then the right-click menu.
    void FormMouseDown(Qt::MouseButton Button, Qt::MouseButtons Shift, int X, int Y) override;
    void FormDropFiles(const QStringList& FileNames) override;
    void FormWindowStateChange(Qt::WindowStates Old) override;
    // Runs the shut-down; CanClose stays True.
    void FormCloseQuery(bool& CanClose) override;
    // Other player windows may still be visible: closing the main window ends the program.
    void FormClose() override;

    // Loads a skin into all skinned windows; when that fails, the built-in skin "Default" (a
    // fault there is passed on). LoadedName is the name stored for the skin actually loaded.
    void LoadMORVEXSkin(const QString& SkinName, QString& LoadedName);

    // The right-click menu, built from the preferences page tree at the first show.
    std::unique_ptr<QMenu> PopupMenu1;
    void CreatePopUpMenus();
    // Appends an entry (a separator for "-") to Parent; OnClick may be empty.
    QAction* CreatePopupMenuItem(QMenu& Parent, const QString& Caption, std::function<void()> OnClick);
    // Opens the preferences page of the tree node named like the chosen entry.
    void MyShow(const QAction& Sender);
    void Equalizer1Click();
    void PlaylistEditor1Click();
    void VisualsScreen1Click();
    void CDDatabase1Click();
    void Exit1Click();

    // The tray icon, shown only while the window is minimized to the tray (made at its first
    // showing: none before), and its menu.
    std::unique_ptr<QSystemTrayIcon> TrayIcon1;
    std::unique_ptr<QMenu> TrayControlsPopupMenu;
    bool TrayIconShown() const;
    void ApplicationEvents1Minimize();
    void ApplicationEvents1Restore();
    void TrayIcon1DblClick();
    void PreviousFile1Click();
    void PlayCurrentFile1Click();
    void Pause1Click();
    void Stop1Click();
    void NextFile1Click();

private:
    void CreateTrayIcon();
    QSystemTrayIcon& TrayIcon();
};

inline TDeckForm* DeckForm = nullptr;

// Adds dropped names to the playlist: folders become their supported files (sub-folders too
// when Options_PlaylistAddSubDirectories is on), a compressed skin is loaded as the skin.
// The playlist window's drops come here too.
void DragFunc_PlaylistBox(const QStringList& Files);

} // namespace morvex
