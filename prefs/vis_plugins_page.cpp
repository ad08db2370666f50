// The "VIS Plugins" page; see vis_plugins_page.h.
#include "prefs/vis_plugins_page.h"

#include "core/settings_records.h"
#include "prefs/list_box_click.h"
#include "prefs/plugin_lists.h"
#include "prefs/plugin_page_actions.h"
#include "prefs/preferences_pages.h"
#include "skin/skin_files.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace morvex {

VisPluginsPage::VisPluginsPage(QWidget* parent) : PreferencesPageWidget(QStringLiteral("VIS Plugins"), parent)
{
    // The helper builds the titled group with the list on one side and an info column on the
    // other; the start and stop buttons go under the list, the fields into the info column.
    const ListAndInfoColumns columns =
        AddListAndInfoColumns(*GroupLayout(), QStringLiteral("Available Visualization Plugins"));
    GroupBox9 = columns.Group;
    ListBox1 = columns.List;
    Button1 = new QPushButton(QStringLiteral("Start Plugin"));
    Button2 = new QPushButton(QStringLiteral("Stop Plugin"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addStretch();
    columns.ListColumn->addLayout(buttons);
    QVBoxLayout& info = *columns.InfoColumn;
    LabeledEdit3 = AddLabeledEdit(info, QStringLiteral("Plugin Format :"));
    LabeledEdit4 = AddLabeledEdit(info, QStringLiteral("Plugin Name :"));
    LabeledEdit5 = AddLabeledEdit(info, QStringLiteral("Plugin Version :"));
    info.addWidget(new QLabel(QStringLiteral("Data handled:")));
    Memo6 = AddReadOnlyMemo(info);
    // Selecting a row only shows its details; a double click and "Start Plugin" both end in
    // Button1Click.
    OnListBoxClick(ListBox1, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { Button1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void VisPluginsPage::FillPage()
{
    {
        // The blocker keeps clearing and refilling from running the click handler while the rows
        // and VisPluginPathList do not yet match; ListBox1Click runs once, after the block closes.
        const QSignalBlocker quiet(ListBox1);
        ListBox1->clear();
        // Row i of the list always names VisPluginPathList[i], shown relative to the "visplugins"
        // folder.
        VisPluginPathList = FindVisPluginPaths();
        QStringList names;
        for (const QString& path : VisPluginPathList)
            names << PluginPathToRelative(path, QStringLiteral("visplugins"));
        ListBox1->addItems(names);
        // The row whose name matches the current plug-in name in the settings is preselected.
        ListBox1->setCurrentRow(IndexOfName(names, Options_VisExCurrentPluginName.Value));
    }
    ListBox1Click();
    // With three plug-ins found, the title reads "Available Visualization Plugins: 3".
    GroupBox9->setTitle(QStringLiteral("Available Visualization Plugins: ") + QString::number(ListBox1->count()));
}

void VisPluginsPage::ClosePage()
{
    // The rows are paired with paths only between FillPage and ClosePage.
    VisPluginPathList.clear();
}

void VisPluginsPage::ListBox1Click()
{
    // SelectedRow checks the selection against VisPluginPathList; a negative row empties the
    // fields.
    const int row = SelectedRow(*ListBox1, VisPluginPathList);
    if (row < 0) {
        ClearVisPluginInfo();
        return;
    }
    ShowVisPluginInfo(QueryVisPluginInfoTexts(VisPluginPathList[row]));
}

void VisPluginsPage::Button1Click()
{
    const int row = SelectedRow(*ListBox1, VisPluginPathList);
    if (row < 0)
        return;
    // A started plug-in leaves the fields showing its details; either failure empties them.
    switch (StartVisPluginFromPage(VisPluginPathList[row])) {
    case VisPluginStart::Started: break;
    case VisPluginStart::WrongExtension:
        ClearVisPluginInfo();
        // Only while the page's window is hidden is the preferences dialog shown at this page.
        if (QWidget* dialog = window(); dialog && !dialog->isVisible())
            ShowPreferencesDialogAtPage(ppVisualPlugins);
        break;
    case VisPluginStart::NotLoaded: ClearVisPluginInfo(); break;
    }
}

void VisPluginsPage::Button2Click()
{
    StopVisPluginFromPage();
    // The fields are emptied whether or not a plug-in was running.
    ClearVisPluginInfo();
}

void VisPluginsPage::ShowVisPluginInfo(const VisPluginInfoTexts& Info)
{
    LabeledEdit3->setText(Info.Format);
    LabeledEdit4->setText(Info.Name);
    LabeledEdit5->setText(Info.Version);
    // Each handled data entry gets a line of its own.
    Memo6->setPlainText(Info.DataHandled.join(u'\n'));
}

void VisPluginsPage::ClearVisPluginInfo()
{
    // An empty info record clears every field through the same path that fills them.
    ShowVisPluginInfo(VisPluginInfoTexts{});
}

} // namespace morvex
