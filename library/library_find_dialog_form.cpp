// The media library's search dialog TFindDialogForm1; see library_find_dialog_form.h.
#include "library/library_find_dialog_form.h"

#include "core/string_grid.h"
#include "playlist/playlist_search.h"
#include "playlist/search_history.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace morvex {

namespace {

// All horizontal positions below are derived from this width, so the controls stay centred when it
// changes.
constexpr int DialogWidth = 258;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 28;

} // namespace

// Each grid column adds 20 pixels. For 16 columns the dialog is 420 high, the radio group 320 high
// (ending at 356, since it starts at 36) and the buttons' top is 365.
LibraryFindDialogLayout LibraryFindDialogLayoutFor(int ColumnCount)
{
    const int height = ColumnCount * 20 + 100;
    return {height, ColumnCount * 20, height - 55};
}

TFindDialogForm1::TFindDialogForm1(QWidget* parent)
    : SearchDialog(QStringLiteral("FindDialogForm1"), QStringLiteral("Search for:"), LibrarySearchHistorySection,
                   SearchHistorySize, parent)
{
    // This height only holds until the first show, because FormShow sets the height again for the
    // grid's column count.
    MakeFixedDialog(*this, QStringLiteral("FindDialogForm1"), DialogWidth, 174);
}

void TFindDialogForm1::BuildOwnControls()
{
    ComboBoxLabel->setGeometry(8, 8, 72, 22);
    ComboBoxWithMemory->setGeometry(82, 6, DialogWidth - 90, 26);
    RadioGroup1->setGeometry(8, 36, DialogWidth - 16, 80);
    OKBtn = NewDialogButton(QStringLiteral("OK"), this);
    // The buttons sit 6 pixels either side of the centre. With width 258, Execute spans 48 to 123
    // and OK spans 135 to 210.
    ExecuteButton->setGeometry(DialogWidth / 2 - ButtonWidth - 6, 119, ButtonWidth, ButtonHeight);
    OKBtn->setGeometry(DialogWidth / 2 + 6, 119, ButtonWidth, ButtonHeight);
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(RadioGroup1Buttons, &QButtonGroup::idClicked, this, [this](int id) { RadioGroup1Click(id); });
}

void TFindDialogForm1::FormShow()
{
    SearchDialog::FormShow();
    StringGrid* view = Grid();
    // With no grid one column is assumed, so the title loop below runs zero times and never
    // touches the null view.
    const int columns = view ? view->Cells().Cols() : 1;
    const LibraryFindDialogLayout layout = LibraryFindDialogLayoutFor(columns);
    setFixedSize(DialogWidth, layout.dialogHeight);
    RadioGroup1->resize(RadioGroup1->width(), layout.radioGroupHeight);
    OKBtn->move(OKBtn->x(), layout.buttonTop);
    ExecuteButton->move(ExecuteButton->x(), layout.buttonTop);
    QStringList titles;
    // Column 0, the Index column, gets no choice, so the button for grid column c has id c - 1;
    // the selection below and Search rely on this.
    for (int col = 1; col < columns; ++col)
        titles.append(view->Cells().Cell(col, 0));
    FillRadioGroup(*RadioGroup1, *RadioGroup1Buttons, titles);
    if (view) {
        // A cursor in the Index column asks for id -1, which finds no button, so no choice is
        // checked.
        if (QAbstractButton* chosen = RadioGroup1Buttons->button(view->CurrentCol() - 1))
            chosen->setChecked(true);
    }
}

void TFindDialogForm1::Search(const QString& Text)
{
    StringGrid* view = Grid();
    if (!view)
        return;
    GridCursor cursor{view->CurrentCol(), view->CurrentRow()};
    // With no choice checked, checkedId() is -1 and column 0 is passed. The grid cursor moves only
    // when the search reports a hit in the copied cursor.
    if (SearchLibrary(view->Cells(), cursor, RadioGroup1Buttons->checkedId() + 1, Text, this))
        view->SetCurrentCell(cursor.col, cursor.row);
}

void TFindDialogForm1::RadioGroup1Click(int Item)
{
    // Picking a column puts the cursor on that column's first data row.
    if (StringGrid* view = Grid())
        view->SetCurrentCell(Item + 1, 1);
}

} // namespace morvex
