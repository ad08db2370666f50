// The media library's column chooser.
// Created at start and owned by the program until it ends.
#pragma once

#include <QDialog>

namespace morvex {

class TLibraryDisplayItemsForm : public QDialog {
public:
    explicit TLibraryDisplayItemsForm(QWidget* parent = nullptr);
};

inline TLibraryDisplayItemsForm* LibraryDisplayItemsForm = nullptr;

} // namespace morvex
