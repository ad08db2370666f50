// The media library's sort dialog: one entry per grid column after Index, in grid order;
// choosing one moves the grid cursor there, OK sorts the library by it (reversing the
// direction the header sort shares).
// Created at start and owned by the program until it ends.
#pragma once

#include <QDialog>
#include <functional>

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace morvex {

class LibraryModel;

class TSortDialogForm : public QDialog {
public:
    explicit TSortDialogForm(QWidget* parent = nullptr);

    // The library the dialog sorts and the grid's cursor column (the library window sets both
    // before showing the dialog).
    void SetLibrary(LibraryModel* library, int cursorColumn);
    // Moves the grid cursor (column, row); the library window installs it.
    std::function<void(int col, int row)> OnMoveGridCursor;

    QGroupBox* RadioGroup1 = nullptr; // the sort column
    QButtonGroup* RadioGroup1Buttons = nullptr;
    QPushButton* OKBtn = nullptr;

    void FormShow();
    void RadioGroup1Click(int entry);
    void OKBtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    LibraryModel* m_library = nullptr;
    int m_cursorColumn = 1;
};

inline TSortDialogForm* SortDialogForm = nullptr;

} // namespace morvex
