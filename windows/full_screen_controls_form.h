// The full-screen bar: a skinned strip of transport buttons and a position slider at the bottom
// of the screen, shown by the visuals screen in full-screen mode when the mouse reaches it and
// gone as soon as another window is activated.
// Created at start and owned by the program until it ends.
#pragma once

#include "skin/skin_unit_template_form.h"

namespace morvex {

class TFullScreenControlsForm : public TSkinUnitTemplateForm {
public:
    explicit TFullScreenControlsForm(QWidget* parent = nullptr);

    void FormShow() override;
    void FormDeactivate() override;
    // The bar's size: its skin's, or the window's while no skin gave one.
    QSize BarSize() const;
};

inline TFullScreenControlsForm* FullScreenControlsForm = nullptr;

} // namespace morvex
