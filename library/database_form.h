// The media library window.
// Created at start and owned by the program until it ends.
#pragma once

#include "skin/skin_unit_template_form.h"

namespace morvex {

class TMORVEX_DatabaseForm : public TSkinUnitTemplateForm {
public:
    explicit TMORVEX_DatabaseForm(QWidget* parent = nullptr);
};

inline TMORVEX_DatabaseForm* MORVEX_DatabaseForm = nullptr;

} // namespace morvex
