// The preferences pages' base; see preferences_page_widget.h.
#include "prefs/preferences_page_widget.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace morvex {

// Subclasses add their controls through GroupLayout(), which lays out inside the group; the outer
// layout has no margins, so the group fills the page.
PreferencesPageWidget::PreferencesPageWidget(const QString& Caption, QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Group = new QGroupBox(Caption, this);
    outer->addWidget(Group);
    m_layout = new QVBoxLayout(Group);
}

// The label and field get no parent here; Qt reparents them to the widget that owns Layout.
QLineEdit* AddLabeledEdit(QBoxLayout& Layout, const QString& Caption)
{
    auto* label = new QLabel(Caption);
    label->setTextFormat(Qt::PlainText);
    auto* edit = new QLineEdit;
    edit->setReadOnly(true);
    // The buddy lets the caption's mnemonic move focus to the field.
    label->setBuddy(edit);
    Layout.addWidget(label);
    Layout.addWidget(edit);
    return edit;
}

QPlainTextEdit* AddReadOnlyMemo(QBoxLayout& Layout)
{
    auto* memo = new QPlainTextEdit;
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Layout.addWidget(memo);
    return memo;
}

void ShowMemoText(QPlainTextEdit& Memo, const QString& Text)
{
    // The tab stop becomes the widest text before a tab plus two spaces: first columns 40 and 70
    // pixels wide with a 4-pixel space give 78, so every second column starts past the longest
    // first one.
    const QFontMetrics metrics(Memo.font());
    int widest = 0;
    for (const QString& line : Text.split(u'\n')) {
        const qsizetype tab = line.indexOf(u'\t');
        if (tab >= 0)
            widest = std::max(widest, metrics.horizontalAdvance(line.left(tab)));
    }
    // Lines without a tab do not count; with no tab anywhere the memo keeps its current tab
    // distance.
    if (widest > 0)
        Memo.setTabStopDistance(widest + 2 * metrics.horizontalAdvance(u' '));
    Memo.setPlainText(Text);
}

ListAndInfoColumns AddListAndInfoColumns(QBoxLayout& Layout, const QString& ListCaption)
{
    ListAndInfoColumns columns;
    columns.Group = new QGroupBox(ListCaption);
    columns.ListColumn = new QVBoxLayout(columns.Group);
    columns.List = new QListWidget;
    columns.ListColumn->addWidget(columns.List);
    columns.InfoColumn = new QVBoxLayout;
    auto* row = new QHBoxLayout;
    // List group and info column share the row one to one.
    row->addWidget(columns.Group, 1);
    row->addLayout(columns.InfoColumn, 1);
    Layout.addLayout(row);
    return columns;
}

ConfigurablePluginColumns AddConfigurablePluginColumns(QBoxLayout& Layout, const QString& ListCaption,
                                                       const QString& InfoCaption)
{
    const ListAndInfoColumns columns = AddListAndInfoColumns(Layout, ListCaption);
    ConfigurablePluginColumns plugin;
    plugin.ListGroup = columns.Group;
    plugin.List = columns.List;
    plugin.Configure = new QPushButton(QStringLiteral("Configure"));
    columns.ListColumn->addWidget(plugin.Configure, 0, Qt::AlignLeft);
    QVBoxLayout* info = columns.InfoColumn;
    // Without an InfoCaption the fields go straight into the info column and InfoGroup stays null.
    if (!InfoCaption.isEmpty()) {
        plugin.InfoGroup = new QGroupBox(InfoCaption);
        info = new QVBoxLayout(plugin.InfoGroup);
        columns.InfoColumn->addWidget(plugin.InfoGroup);
    }
    plugin.Name = AddLabeledEdit(*info, QStringLiteral("Plugin Name :"));
    plugin.Version = AddLabeledEdit(*info, QStringLiteral("Plugin Version :"));
    // The stretch keeps name and version at the top of their column.
    info->addStretch();
    return plugin;
}

int SelectedRow(const QListWidget& List, const QStringList& Paths)
{
    const int row = List.currentRow();
    // Both "nothing selected" (-1) and a row past the end of Paths give -1, so a result of 0 or
    // more can index Paths.
    return row >= 0 && row < Paths.size() ? row : -1;
}

} // namespace morvex
