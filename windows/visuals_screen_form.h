// The visuals screen, which hosts the visualisation plug-ins.
// Created at start and owned by the program until it ends.
#pragma once

#include "skin/skin_unit_template_form.h"

namespace morvex {

class TVisualsScreenForm : public TSkinUnitTemplateForm {
public:
    explicit TVisualsScreenForm(QWidget* parent = nullptr);
};

inline TVisualsScreenForm* VisualsScreenForm = nullptr;

} // namespace morvex
