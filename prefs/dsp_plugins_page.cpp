// The "DSP Plugins" page; see dsp_plugins_page.h.
#include "prefs/dsp_plugins_page.h"

#include "core/settings_records.h"
#include "plugins/dsp_plugin_activation.h"
#include "prefs/list_box_click.h"
#include "prefs/plugin_lists.h"
#include "prefs/plugin_page_actions.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace morvex {

DSPPluginsPage::DSPPluginsPage(QWidget* parent) : PreferencesPageWidget(QStringLiteral("DSP Plugins"), parent)
{
    // The shared two-column layout builds the widgets; the page keeps its pointers under its own
    // names for FillPage and the handlers.
    const ConfigurablePluginColumns columns = AddConfigurablePluginColumns(
        *GroupLayout(), QStringLiteral("Available DSP Plugins"), QStringLiteral("Currect DSP Plugin Information"));
    GroupBox15 = columns.ListGroup;
    ListBox3 = columns.List;
    Button6 = columns.Configure;
    GroupBox16 = columns.InfoGroup;
    LabeledEdit1 = columns.Name;
    LabeledEdit2 = columns.Version;
    OnListBoxClick(ListBox3, [this] { ListBox3Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
}

void DSPPluginsPage::FillPage()
{
    // The list's signals are blocked while it is refilled and its row is set, so no handler
    // connected to them runs meanwhile.
    const QSignalBlocker quiet(ListBox3);
    ListBox3->clear();
    // The path list is rebuilt on every fill, and its indices match the list's rows, which
    // ListBox3Click relies on.
    DSPPluginPathList = FindDSPPluginPaths();
    QStringList names;
    for (int i = 0; i < DSPPluginPathList.size(); ++i)
        names << DSPPluginItemText(DSPPluginPathList, i);
    ListBox3->addItems(names);
    // The row of the stored current plug-in's name; its information is shown only when a row was
    // found.
    ListBox3->setCurrentRow(IndexOfName(names, Options_VXDSPCurrentPluginName.Value));
    if (ListBox3->currentRow() >= 0) {
        ShowDSPPluginInfo();
        ShowDSPPluginInfoTexts();
    }
    GroupBox15->setTitle(QStringLiteral("Available DSP Plugins: ") + QString::number(ListBox3->count()));
}

void DSPPluginsPage::ClosePage()
{
    // The paths are dropped when the page closes; the next FillPage finds them again.
    DSPPluginPathList.clear();
}

void DSPPluginsPage::ListBox3Click()
{
    // SelectedRow checks the list's row against the path list; a negative result means there is
    // nothing to select.
    const int row = SelectedRow(*ListBox3, DSPPluginPathList);
    if (row < 0)
        return;
    SelectDSPPluginFromPage(DSPPluginPathList[row]);
    ShowDSPPluginInfoTexts();
}

void DSPPluginsPage::Button6Click()
{
    // Configures only the table's first entry, and only when the table holds one.
    if (DSPPluginTable.Count > 0)
        ConfigureDSPPlugin(DSPPluginTable.Entry(0));
}

void DSPPluginsPage::ShowDSPPluginInfoTexts()
{
    LabeledEdit1->setText(DSPPluginInfo.PluginName);
    LabeledEdit2->setText(DSPPluginInfo.PluginVersion);
}

} // namespace morvex
