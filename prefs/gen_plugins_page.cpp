// The "Generic Plugins" page; see gen_plugins_page.h.
#include "prefs/gen_plugins_page.h"

#include "plugins/gen_plugin_host.h"
#include "prefs/plugin_lists.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace morvex {

// The page's widgets are built by AddConfigurablePluginColumns; the page only keeps pointers to
// them under its own field names.
GenPluginsPage::GenPluginsPage(QWidget* parent) : PreferencesPageWidget(QStringLiteral("Generic Plugins"), parent)
{
    // The helper puts the list group, the list, the Configure button and the name and version
    // fields into this page's group layout.
    const ConfigurablePluginColumns columns =
        AddConfigurablePluginColumns(*GroupLayout(), QStringLiteral("Available Generic Plugins"));
    GroupBox33 = columns.ListGroup;
    ListBox5 = columns.List;
    Button25 = columns.Configure;
    LabeledEdit6 = columns.Name;
    LabeledEdit7 = columns.Version;
    // ListBox5Click reads the current row itself, so the row passed by the signal is dropped.
    connect(ListBox5, &QListWidget::currentRowChanged, this, [this] { ListBox5Click(); });
    connect(Button25, &QPushButton::clicked, this, [this] { Button25Click(); });
}

void GenPluginsPage::FillPage()
{
    // The blocker keeps clear() and addItems() from emitting currentRowChanged, so refilling never
    // runs ListBox5Click on a half-built list.
    const QSignalBlocker quiet(ListBox5);
    ListBox5->clear();
    ListBox5->addItems(GenPluginListItems());
    // The count is taken after filling: three loaded plug-ins give the title "Available Generic
    // Plugins: 3".
    GroupBox33->setTitle(QStringLiteral("Available Generic Plugins: ") + QString::number(ListBox5->count()));
}

void GenPluginsPage::ListBox5Click()
{
    const int row = ListBox5->currentRow();
    // -1 means no current row, as right after clear(); the name and version fields then keep their
    // old texts.
    if (row < 0)
        return;
    const PluginInfoTexts info = GenPluginInfo(row);
    LabeledEdit6->setText(info.Name);
    LabeledEdit7->setText(info.Version);
}

void GenPluginsPage::Button25Click()
{
    // GenPluginListItems adds one row for each table entry in table order, so the list row is also
    // the index into GenPluginTable.
    if (ListBox5->currentRow() >= 0)
        ConfigureGenPlugin(GenPluginTable.Entry(ListBox5->currentRow()));
}

} // namespace morvex
