// The media library's search dialog, class TFindDialogForm1 (global FindDialogForm1): a text
// with the memory of the last ten and the grid column to look in (one choice per column of the
// library grid, read again at every show). Find moves the grid's cursor to the next row below it
// whose cell holds the text. Shown modally by the library window.
// The class keeps the name the program knows this window by, which is also its caption; the
// file is named for what the dialog does, as that name says nothing of it.
// Created at start and owned by the program until it ends.
#pragma once

#include "playlist/search_dialog.h"

namespace morvex {

class StringGrid;

// Sizes of the dialog for a grid of ColumnCount columns (the Index column included).
struct LibraryFindDialogLayout {
    int dialogHeight;
    int radioGroupHeight;
    int buttonTop;
};
LibraryFindDialogLayout LibraryFindDialogLayoutFor(int ColumnCount);

class TFindDialogForm1 : public SearchDialog {
public:
    explicit TFindDialogForm1(QWidget* parent = nullptr);

    // The grid searched: the library window hands over its own before it shows the dialog.
    void SetGrid(StringGrid* grid) { m_grid = grid; }
    StringGrid* Grid() const { return m_grid; }

    QPushButton* OKBtn = nullptr; // null until the controls are made (search_dialog.h)

    // Also lays the dialog out for the grid's columns.
    void FormShow() override;
    void RadioGroup1Click(int Item);

protected:
    void Search(const QString& Text) override;
    void BuildOwnControls() override;

private:
    StringGrid* m_grid = nullptr;
};

inline TFindDialogForm1* FindDialogForm1 = nullptr;

} // namespace morvex
