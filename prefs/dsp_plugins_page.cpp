// The "DSP Plugins" page; see dsp_plugins_page.h.
#include "prefs/dsp_plugins_page.h"

#include "core/settings_records.h"
#include "plugins/dsp_plugin_activation.h"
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
    const ListAndInfoColumns columns = AddListAndInfoColumns(*GroupLayout(), QStringLiteral("Available DSP Plugins"));
    GroupBox15 = columns.Group;
    ListBox3 = columns.List;
    Button6 = new QPushButton(QStringLiteral("Configure"));
    columns.ListColumn->addWidget(Button6, 0, Qt::AlignLeft);
    GroupBox16 = new QGroupBox(QStringLiteral("Currect DSP Plugin Information"));
    auto* info = new QVBoxLayout(GroupBox16);
    LabeledEdit1 = AddLabeledEdit(*info, QStringLiteral("Plugin Name :"));
    LabeledEdit2 = AddLabeledEdit(*info, QStringLiteral("Plugin Version :"));
    info->addStretch();
    columns.InfoColumn->addWidget(GroupBox16);
    connect(ListBox3, &QListWidget::currentRowChanged, this, [this] { ListBox3Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
}

void DSPPluginsPage::FillPage()
{
    const QSignalBlocker quiet(ListBox3);
    ListBox3->clear();
    DSPPluginPathList = FindDSPPluginPaths();
    QStringList names;
    for (int i = 0; i < DSPPluginPathList.size(); ++i)
        names << DSPPluginItemText(DSPPluginPathList, i);
    ListBox3->addItems(names);
    ListBox3->setCurrentRow(IndexOfName(names, Options_VXDSPCurrentPluginName.Value));
    if (ListBox3->currentRow() >= 0) {
        ShowDSPPluginInfo();
        ShowDSPPluginInfoTexts();
    }
    GroupBox15->setTitle(QStringLiteral("Available DSP Plugins: ") + QString::number(ListBox3->count()));
}

void DSPPluginsPage::ClosePage()
{
    DSPPluginPathList.clear();
}

void DSPPluginsPage::ListBox3Click()
{
    const int row = SelectedRow(*ListBox3, DSPPluginPathList);
    if (row < 0)
        return;
    SelectDSPPluginFromPage(DSPPluginPathList[row]);
    ShowDSPPluginInfoTexts();
}

void DSPPluginsPage::Button6Click()
{
    if (DSPPluginTable.Count > 0)
        ConfigureDSPPlugin(DSPPluginTable.Entry(0));
}

void DSPPluginsPage::ShowDSPPluginInfoTexts()
{
    LabeledEdit1->setText(DSPPluginInfo.PluginName);
    LabeledEdit2->setText(DSPPluginInfo.PluginVersion);
}

} // namespace morvex
