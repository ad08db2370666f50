// The "Input Plugins" page; see input_plugins_page.h.
#include "prefs/input_plugins_page.h"

#include "prefs/plugin_lists.h"
#include "skin/skin_files.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace morvex {

InputPluginsPage::InputPluginsPage(QWidget* parent) : PreferencesPageWidget(QStringLiteral("Input Plugins"), parent)
{
    // The helper gives the group, the list and a column for details. The two labelled edits are
    // added to that column top down, and the stretch keeps them at its top.
    const ListAndInfoColumns columns = AddListAndInfoColumns(*GroupLayout(), QStringLiteral("Available Input Plugins"));
    GroupBox13 = columns.Group;
    ListBox4 = columns.List;
    LabeledEdit8 = AddLabeledEdit(*columns.InfoColumn, QStringLiteral("Plugin Name :"));
    LabeledEdit9 = AddLabeledEdit(*columns.InfoColumn, QStringLiteral("Plugin Version :"));
    columns.InfoColumn->addStretch();
    connect(ListBox4, &QListWidget::currentRowChanged, this, [this] { ListBox4Click(); });
}

void InputPluginsPage::FillPage()
{
    // Blocked so that clearing and refilling the list does not run ListBox4Click.
    const QSignalBlocker quiet(ListBox4);
    ListBox4->clear();
    // m_paths keeps the full paths in list order, while the list shows each path relative to
    // "inputplugins".
    m_paths = FindInputPluginPaths();
    for (const QString& path : m_paths)
        ListBox4->addItem(PluginPathToRelative(path, QStringLiteral("inputplugins")));
    GroupBox13->setTitle(QStringLiteral("Available Input Plugins: ") + QString::number(ListBox4->count()));
}

void InputPluginsPage::ClosePage()
{
    // The paths are dropped when the page closes, so the next fill searches the folder again.
    m_paths.clear();
}

void InputPluginsPage::ListBox4Click()
{
    // SelectedRow is given both the list and m_paths; a negative result leaves the name and
    // version fields as they are.
    const int row = SelectedRow(*ListBox4, m_paths);
    if (row < 0)
        return;
    // The look-up goes by file rather than by row, because the engine's table may be in a
    // different order from the folder search.
    const PluginInfoTexts info = InputPluginInfoForFile(m_paths[row]);
    LabeledEdit8->setText(info.Name);
    LabeledEdit9->setText(info.Version);
}

} // namespace morvex
