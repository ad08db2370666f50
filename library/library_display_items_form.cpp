// The media library's column chooser; see library_display_items_form.h.
#include "library/library_display_items_form.h"

#include "core/program_windows.h"
#include "library/library_column_dialogs.h"
#include "library/library_store.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvex {

TLibraryDisplayItemsForm::TLibraryDisplayItemsForm(QWidget* parent) : QDialog(parent)
{
    // The window is set up under its own name before any widget is added to it.
    PrepareProgramWindow(*this, QStringLiteral("LibraryDisplayItemsForm"));
    setWindowFlags(Qt::Dialog);
    setWindowTitle(QStringLiteral("Select Library Columns to Display"));
    ColumnsToShowGroupBox = new QGroupBox(QStringLiteral("Columns To Display"), this);
    // The boxes go down in columns of eight: box i sits at row i % 8 and column i / 8, so box 9 is
    // at row 1 of the second column.
    auto* boxes = new QGridLayout(ColumnsToShowGroupBox);
    for (int i = 0; i < kLibraryColumnCount; ++i) {
        CheckBoxes[size_t(i)] = new QCheckBox(LibraryColumnChooserCaptions()[size_t(i)], ColumnsToShowGroupBox);
        boxes->addWidget(CheckBoxes[size_t(i)], i % 8, i / 8);
    }
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    // OK only closes the dialog; the boxes are taken over in hideEvent, so Escape or the title
    // bar's close apply them the same way.
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ColumnsToShowGroupBox);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
}

LibraryModel& TLibraryDisplayItemsForm::Library()
{
    // Without a library set with SetLibrary, the dialog works on the program's library.
    return m_library ? *m_library : TheLibrary();
}

void TLibraryDisplayItemsForm::showEvent(QShowEvent* event)
{
    // The boxes are ticked from the grid before the dialog appears, so it never shows an earlier
    // state.
    FormShow();
    QDialog::showEvent(event);
}

void TLibraryDisplayItemsForm::hideEvent(QHideEvent* event)
{
    // Once the dialog is hidden, however it was closed, the boxes are applied to the grid and the
    // widths are stored.
    QDialog::hideEvent(event);
    FormHide();
}

void TLibraryDisplayItemsForm::FormShow()
{
    // Filling the choice also remembers each visible column's current width, which FormHide needs
    // when that box is unticked.
    const LibraryColumnChoice choice = FillLibraryColumnChooser(Library().Grid());
    for (int i = 0; i < kLibraryColumnCount; ++i)
        CheckBoxes[size_t(i)]->setChecked(choice[size_t(i)]);
}

void TLibraryDisplayItemsForm::FormHide()
{
    LibraryColumnChoice choice{};
    for (int i = 0; i < kLibraryColumnCount; ++i)
        choice[size_t(i)] = CheckBoxes[size_t(i)]->isChecked();
    ReadLibraryColumnChooser(choice, Library().Grid());
}

} // namespace morvex
