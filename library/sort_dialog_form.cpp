// The media library's sort dialog; see sort_dialog_form.h.
#include "library/sort_dialog_form.h"

#include "core/program_windows.h"
#include "library/library_column_dialogs.h"
#include "library/library_store.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace morvex {

TSortDialogForm::TSortDialogForm(QWidget* parent) : QDialog(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("SortDialogForm"));
    setWindowFlags(Qt::Dialog);
    setWindowTitle(QStringLiteral("Sort"));
    RadioGroup1 = new QGroupBox(QStringLiteral("Sort by"), this);
    RadioGroup1->setLayout(new QVBoxLayout);
    RadioGroup1Buttons = new QButtonGroup(this);
    OKBtn = new QPushButton(QStringLiteral("Ok"), this);
    OKBtn->setDefault(true);
    // idClicked passes the id given to addButton, which is the entry's index in SortDialogEntries.
    connect(RadioGroup1Buttons, &QButtonGroup::idClicked, this, [this](int id) { RadioGroup1Click(id); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
}

void TSortDialogForm::SetLibrary(LibraryModel* library, int cursorColumn)
{
    m_library = library;
    m_cursorColumn = cursorColumn;
}

void TSortDialogForm::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TSortDialogForm::FormShow()
{
    // Without SetLibrary the dialog works on the program's main library.
    LibraryModel& library = m_library ? *m_library : TheLibrary();
    const QStringList entries = SortDialogEntries(library.Grid());
    const SortDialogLayout layout = SortDialogLayoutFor(library.Grid().Cols());
    // The width is fixed at 220, and the heights come from the grid's column count, so the layout
    // is recomputed on every show.
    resize(220, layout.dialogHeight);
    RadioGroup1->setGeometry(8, 8, width() - 16, layout.radioGroupHeight);
    OKBtn->move((width() - OKBtn->width()) / 2, layout.okTop);
    // The buttons are rebuilt on each show because the column set can change between shows. Each
    // one is removed from the group before it is deleted.
    for (QAbstractButton* button : RadioGroup1Buttons->buttons()) {
        RadioGroup1Buttons->removeButton(button);
        delete button;
    }
    for (int i = 0; i < entries.size(); ++i) {
        auto* button = new QRadioButton(entries[i], RadioGroup1);
        RadioGroup1->layout()->addWidget(button);
        RadioGroup1Buttons->addButton(button, i);
    }
    // Grid column 1, the first after Index, is entry 0. For cursor column 0 or a column past the
    // entries, button() returns null and nothing is checked.
    if (QAbstractButton* selected = RadioGroup1Buttons->button(m_cursorColumn - 1))
        selected->setChecked(true);
}

void TSortDialogForm::RadioGroup1Click(int entry)
{
    // entry + 1 turns the entry back into a grid column, and row 1 is the first data row.
    if (OnMoveGridCursor)
        OnMoveGridCursor(entry + 1, 1);
}

void TSortDialogForm::OKBtnClick()
{
    // checkedId() is -1 when no button is checked, and that value is passed on unchanged.
    SortLibraryByEntry(m_library ? *m_library : TheLibrary(), RadioGroup1Buttons->checkedId());
    accept();
}

} // namespace morvex
