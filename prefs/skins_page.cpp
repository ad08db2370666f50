// The "Skins" page; see skins_page.h.
#include "prefs/skins_page.h"

#include "core/call_hook.h"
#include "core/settings_records.h"
#include "core/ui_service.h"
#include "core/window_to_front.h"
#include "playlist/playlist_hooks.h"
#include "playlist/playlist_state.h"
#include "prefs/link_label.h"
#include "prefs/list_box_click.h"
#include "prefs/prefs_hooks.h"
#include "prefs/skin_list.h"
#include "skin/skin_loader.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace morvex {

namespace {

const QString SkinsAddress = QStringLiteral("mailto:skins@velmora-player.example");

} // namespace

SkinsPage::SkinsPage(QWidget* parent) : PreferencesPageWidget(QStringLiteral("Skins"), parent)
{
    // The helper makes the titled group with a list column and an info column. The buttons go
    // under the list; the format, comments and link go into the info column.
    const ListAndInfoColumns columns = AddListAndInfoColumns(*GroupLayout(), QStringLiteral("Available Skins"));
    GroupBox12 = columns.Group;
    ListBox2 = columns.List;
    Button3 = new QPushButton(QStringLiteral("Load Skin"));
    Button7 = new QPushButton(QStringLiteral("Making Skins"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button3);
    buttons->addWidget(Button7);
    buttons->addStretch();
    columns.ListColumn->addLayout(buttons);

    auto* format = new QHBoxLayout;
    format->addWidget(new QLabel(QStringLiteral("Skin Format:")));
    Label31 = new QLabel;
    Label31->setTextFormat(Qt::PlainText);
    format->addWidget(Label31, 1);
    QVBoxLayout* comments = columns.InfoColumn;
    comments->addLayout(format);
    comments->addWidget(new QLabel(QStringLiteral("Skin Comments:")));
    RichEdit1 = AddReadOnlyMemo(*comments);
    Label2 = new LinkLabel(QStringLiteral("skins@velmora-player.example"), SkinsAddress);
    comments->addWidget(Label2);

    // A single click shows the skin's type and comments. A double click loads the skin, the same
    // as Load Skin.
    OnListBoxClick(ListBox2, [this] { ListBox2Click(); });
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, [this] { Button3Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button7, &QPushButton::clicked, this, [] {
        ShowMessage(
            QStringLiteral("Made a skin you like?\rSend it to the makers of Velmora Audio Player, "
                           "and it may be offered to every user of the player."));
    });
}

void SkinsPage::FillPage()
{
    // Signals stay blocked while the list is refilled, so clearing and selecting rows never runs
    // ListBox2Click.
    const QSignalBlocker quiet(ListBox2);
    ListBox2->clear();
    SkinPathList = FindSkinPaths();
    for (int i = 0; i < SkinPathList.size(); ++i)
        ListBox2->addItem(SkinListItemText(SkinPathList, i));
    // The stored relative path is matched against the freshly found paths; with no match, row 0,
    // the built-in skin, is selected.
    const int selected = StoredSkinIndex(SkinPathList, Options_SkinToBeLoaded.Value);
    ListBox2->setCurrentRow(selected);
    ShowSkinType(selected);
    // On opening, the comments box shows ReadmeLines. A skin's own readme is read only when a row
    // is clicked.
    RichEdit1->setPlainText(ReadmeLines.join(u'\n'));
    // The count includes the built-in entry, so it is never below 1.
    GroupBox12->setTitle(QStringLiteral("Available Skins: ") + QString::number(ListBox2->count()));
}

void SkinsPage::ClosePage()
{
    // Only the path list is dropped; the list widget keeps its items until the next FillPage.
    SkinPathList.clear();
}

void SkinsPage::ListBox2Click()
{
    // A negative row leaves the type and comments as they were.
    const int row = SelectedRow(*ListBox2, SkinPathList);
    if (row < 0)
        return;
    ShowSkinType(row);
    RichEdit1->clear();
    RichEdit1->setPlainText(SkinCommentLines(SkinPathList[row]).join(u'\n'));
}

void SkinsPage::ShowSkinType(int Row)
{
    // Row 0 is the built-in skin and has no file path, so its type is fixed rather than probed.
    const SkinType type = Row == 0 ? VelmoraAudioPlayerSkinType : GetSkinType(SkinPathList.value(Row));
    if (const std::optional<QString> text = SkinTypeText(type))
        Label31->setText(*text);
}

void SkinsPage::Button3Click()
{
    const int row = SelectedRow(*ListBox2, SkinPathList);
    if (row >= 0 && PrefsHooks.LoadSkin) {
        const QString path = SkinPathList[row];
        // The choice is stored before the load. The hook then reports in loaded which skin it
        // actually took.
        Options_SkinToBeLoaded.Value = SkinPathToRelative(path);
        QString loaded;
        PrefsHooks.LoadSkin(path, loaded);
        // If the hook fell back to the built-in skin although another row was chosen, the
        // selection moves to row 0 and its details are shown. The blocker keeps the row change
        // from firing a second click.
        if (loaded == DefaultSkinName && row != 0) {
            const QSignalBlocker quiet(ListBox2);
            ListBox2->setCurrentRow(0);
            ListBox2Click();
        }
    }
    // This runs even when nothing was loaded, for example with no selection or no LoadSkin hook.
    RichEdit1->setPlainText(ReadmeLines.join(u'\n'));
    BringWindowToFront(*window());
    // The stored song index is passed one higher than it is kept, together with the current song.
    CallHook(PlaylistHooks.ShowSongTitles, CurrentSong, Options_PlayListBoxCurrentSongIndex.Value + 1);
}

} // namespace morvex
