// The main window's right-click menu. It is built once, at the first show, from the
// preferences dialog's page tree, so every page of the dialog can be opened from it; the
// player's own entries (the four windows, the version check, Exit) are put in fixed places
// among the pages:
//
//   first node, "-", ... pages ..., "-", Equalizer, Playlist Editor, Visuals Screen,
//   CD Database, "-", last node, Check for Updates, "-", Exit
#include "windows/deck_form.h"

#include "core/call_hook.h"
#include "prefs/preferences_page_tree.h"
#include "skin/skin_control_defaults.h"
#include "skin/skin_window_operations.h"
#include "windows/preferences_calls.h"
#include "windows/version_check.h"

#include <QAction>
#include <QMenu>

namespace morvex {

QAction* TDeckForm::CreatePopupMenuItem(QMenu& Parent, const QString& Caption, std::function<void()> OnClick)
{
    if (Caption == QStringLiteral("-"))
        return Parent.addSeparator();
    QAction* item = Parent.addAction(Caption);
    if (OnClick)
        QObject::connect(item, &QAction::triggered, this, [OnClick = std::move(OnClick)] { OnClick(); });
    return item;
}

void TDeckForm::CreatePopUpMenus()
{
    QMenu& menu = *PopupMenu1;
    menu.clear();
    const auto& nodes = PreferencesPageTree;
    const size_t count = nodes.size();
    QMenu* group = nullptr;
    for (size_t i = 0; i < count; ++i) {
        const QString text = QString::fromUtf8(nodes[i].Text);
        if (nodes[i].Level == 0) {
            const bool hasChildren = i + 1 < count && nodes[i + 1].Level > 0;
            if (hasChildren) {
                // A group: an entry without action whose submenu holds the group's pages.
                group = menu.addMenu(text);
            } else {
                group = nullptr;
                QAction* item = CreatePopupMenuItem(menu, text, nullptr);
                QObject::connect(item, &QAction::triggered, this, [this, item] { MyShow(*item); });
            }
        } else if (group) {
            QAction* item = CreatePopupMenuItem(*group, text, nullptr);
            QObject::connect(item, &QAction::triggered, this, [this, item] { MyShow(*item); });
        }
        if (i == 0)
            CreatePopupMenuItem(menu, QStringLiteral("-"), nullptr);
        if (i + 2 == count) {
            CreatePopupMenuItem(menu, QStringLiteral("-"), nullptr);
            CreatePopupMenuItem(menu, QStringLiteral("Equalizer"), [this] { Equalizer1Click(); });
            CreatePopupMenuItem(menu, QStringLiteral("Playlist Editor"), [this] { PlaylistEditor1Click(); });
            CreatePopupMenuItem(menu, QStringLiteral("Visuals Screen"), [this] { VisualsScreen1Click(); });
            CreatePopupMenuItem(menu, QStringLiteral("CD Database"), [this] { CDDatabase1Click(); });
            CreatePopupMenuItem(menu, QStringLiteral("-"), nullptr);
        }
    }
    CreatePopupMenuItem(menu, QStringLiteral("Check for Updates"), [] { CheckForUpdatesClick(); });
    CreatePopupMenuItem(menu, QStringLiteral("-"), nullptr);
    CreatePopupMenuItem(menu, QStringLiteral("Exit"), [this] { Exit1Click(); });
    CallHook(PreferencesCalls.ResetPreferencesPage);
}

void TDeckForm::MyShow(const QAction& Sender)
{
    QString caption = Sender.text();
    // An accelerator mark the toolkit may have put in is not part of the node's text.
    const qsizetype mark = caption.indexOf(u'&');
    if (mark >= 0)
        caption.remove(mark, 1);
    const auto& nodes = PreferencesPageTree;
    for (size_t i = nodes.size(); i-- > 0;) {
        if (caption == QString::fromUtf8(nodes[i].Text)) {
            if (nodes[i].Page >= 0)
                CallHook(PreferencesCalls.OpenPreferencesAtPage, nodes[i].Page);
            return;
        }
    }
}

// The four window entries click the main window's buttons, so each window toggles exactly as
// with the mouse (the button's look and checked state included).
void TDeckForm::Equalizer1Click()
{
    ClickSkinControl(DeckForm_EQButton, this);
}
void TDeckForm::PlaylistEditor1Click()
{
    ClickSkinControl(DeckForm_PLButton, this);
}
void TDeckForm::VisualsScreen1Click()
{
    ClickSkinControl(DeckForm_VisExButton, this);
}
void TDeckForm::CDDatabase1Click()
{
    ClickSkinControl(DeckForm_DBButton, this);
}

void TDeckForm::Exit1Click()
{
    close();
}

} // namespace morvex
