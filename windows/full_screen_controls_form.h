// The full-screen control bar.
// Created at start and owned by the program until it ends.
#pragma once

#include "skin/skin_unit_template_form.h"

namespace morvex {

class TFullScreenControlsForm : public TSkinUnitTemplateForm {
public:
    explicit TFullScreenControlsForm(QWidget* parent = nullptr);
};

inline TFullScreenControlsForm* FullScreenControlsForm = nullptr;

} // namespace morvex
