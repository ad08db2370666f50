// The equalizer presets dialog.
// Created at start and owned by the program until it ends.
#pragma once

#include <QDialog>

namespace morvex {

class TEqualizerPresetsForm : public QDialog {
public:
    explicit TEqualizerPresetsForm(QWidget* parent = nullptr);
};

inline TEqualizerPresetsForm* EqualizerPresetsForm = nullptr;

} // namespace morvex
