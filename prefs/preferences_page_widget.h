// The base of the preferences dialog's own pages: a page is one group box filling the notebook
// page, refilled from the settings and folders each time the dialog is shown, and told when
// the dialog hides. Small helpers build the read-only fields the pages share.
#pragma once

#include <QGroupBox>
#include <QString>
#include <QStringList>
#include <QWidget>

class QBoxLayout;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace morvex {

class PreferencesPageWidget : public QWidget {
public:
    PreferencesPageWidget(const QString& Caption, QWidget* parent);

    // Refills every control from the settings, folders and plug-in tables.
    virtual void FillPage() {}
    // The dialog hid: working lists of one show go.
    virtual void ClosePage() {}

    // The page's outer group.
    QGroupBox* Group = nullptr;

protected:
    QVBoxLayout* GroupLayout() const { return m_layout; }

private:
    QVBoxLayout* m_layout = nullptr;
};

// A caption above a read-only one-line field, appended to Layout.
QLineEdit* AddLabeledEdit(QBoxLayout& Layout, const QString& Caption);
// A read-only memo that shows its lines as plain text, wrapped at the memo's width.
QPlainTextEdit* AddReadOnlyMemo(QBoxLayout& Layout);
// Puts Text into the memo; a tab lines up what follows it in all lines (a table of two columns).
void ShowMemoText(QPlainTextEdit& Memo, const QString& Text);

// The plug-in and skin pages' shape: a captioned group holding a list on the left half, a
// column for the entry's information on the right half.
struct ListAndInfoColumns {
    QGroupBox* Group = nullptr;
    QListWidget* List = nullptr;
    QVBoxLayout* ListColumn = nullptr; // inside Group, below the list
    QVBoxLayout* InfoColumn = nullptr;
};
ListAndInfoColumns AddListAndInfoColumns(QBoxLayout& Layout, const QString& ListCaption);

// The DSP and generic plug-in pages' shape on those columns: "Configure" below the list, and the
// chosen plug-in's name and version beside it, inside a group captioned InfoCaption when that
// is given.
struct ConfigurablePluginColumns {
    QGroupBox* ListGroup = nullptr;
    QListWidget* List = nullptr;
    QPushButton* Configure = nullptr;
    QGroupBox* InfoGroup = nullptr; // none without InfoCaption
    QLineEdit* Name = nullptr;
    QLineEdit* Version = nullptr;
};
ConfigurablePluginColumns AddConfigurablePluginColumns(QBoxLayout& Layout, const QString& ListCaption,
                                                       const QString& InfoCaption = QString());

// The row selected in List when Paths has an entry for it, else -1.
int SelectedRow(const QListWidget& List, const QStringList& Paths);

} // namespace morvex
