// The "Extensions" page; see extensions_page.h.
#include "prefs/extensions_page.h"

#include "engine/supported_file_types.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace morvex {

// For description "Wave", library "Lib" and version "1.0", the item text is "Wave         [Lib
// (1.0) ]".
QStringList ExtensionItemTexts()
{
    QStringList items;
    for (const auto& row : MORVEX_AUDIOVIDEO_API_SupportedFileTypes)
        if (row)
            items << row->Description + QString(9, u' ') + u'[' + row->Library + QStringLiteral(" (") + row->Version
                         + QStringLiteral(") ") + u']';
    return items;
}

ExtensionsPage::ExtensionsPage(QWidget* parent)
    : PreferencesPageWidget(QStringLiteral("Associated file extensions with Velmora Audio Player "), parent)
{
    // These widgets are created without a parent and get one when they are added to the group's
    // layouts.
    CheckListBox1 = new QListWidget;
    Button10 = new QPushButton(QStringLiteral("Select All"));
    Button11 = new QPushButton(QStringLiteral("Select None"));
    Button9 = new QPushButton(QStringLiteral("Apply"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {Button10, Button11, Button9})
        buttons->addWidget(button);
    buttons->addStretch();
    GroupLayout()->addWidget(CheckListBox1);
    GroupLayout()->addLayout(buttons);
    for (const char* note : {"*Note 1: This method of associating file extensions does not work on one other "
                             "operating system.",
                             "*Note 2: On that operating system, associate the extensions in its own file "
                             "settings instead."})
        GroupLayout()->addWidget(new QLabel(QString::fromLatin1(note)));

    connect(Button10, &QPushButton::clicked, this, [this] { CheckAll(true); });
    connect(Button11, &QPushButton::clicked, this, [this] { CheckAll(false); });
    // Apply stays disabled until itemChanged (a tick changed by hand) or CheckAll enables it
    // again.
    connect(Button9, &QPushButton::clicked, this, [this] { Button9->setEnabled(false); });
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] { Button9->setEnabled(true); });
}

void ExtensionsPage::FillPage()
{
    // Signals are blocked while the items are built, so the new items do not fire itemChanged and
    // enable Apply. Every fill starts all items unchecked, so earlier ticks are not kept.
    const QSignalBlocker quiet(CheckListBox1);
    CheckListBox1->clear();
    for (const QString& text : ExtensionItemTexts()) {
        auto* item = new QListWidgetItem(text, CheckListBox1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    Button9->setEnabled(false);
}

void ExtensionsPage::CheckAll(bool Checked)
{
    // Blocking spares one itemChanged per item. Apply is then enabled once, even when no tick
    // actually changed.
    const QSignalBlocker quiet(CheckListBox1);
    for (int i = 0; i < CheckListBox1->count(); ++i)
        CheckListBox1->item(i)->setCheckState(Checked ? Qt::Checked : Qt::Unchecked);
    Button9->setEnabled(true);
}

} // namespace morvex
