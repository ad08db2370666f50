// The media library's column chooser: a check box per library column, ticked from the grid
// when shown and taken over into the grid and the width settings however it is closed.
// Created at start and owned by the program until it ends.
#pragma once

#include "library/library_columns.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace morvex {

class LibraryModel;

class TLibraryDisplayItemsForm : public QDialog {
public:
    explicit TLibraryDisplayItemsForm(QWidget* parent = nullptr);

    // The library whose grid the dialog works on; the program's library when none is set.
    void SetLibrary(LibraryModel* library) { m_library = library; }

    QGroupBox* ColumnsToShowGroupBox = nullptr;
    // Lib_IndexCheckBox .. Lib_FullPathAndFilenameCheckBox, in column order.
    std::array<QCheckBox*, kLibraryColumnCount> CheckBoxes{};
    QPushButton* Button1 = nullptr; // "OK"

    void FormShow();
    void FormHide();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    LibraryModel& Library();
    LibraryModel* m_library = nullptr;
};

inline TLibraryDisplayItemsForm* LibraryDisplayItemsForm = nullptr;

} // namespace morvex
