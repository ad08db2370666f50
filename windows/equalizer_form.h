// The equalizer window: the equalizer's switches and sliders, two level meters and an effect
// canvas. Its controls act through their click procedures (the sliders and the on switch end in
// ApplyEqualizer, equalizer_controls.h); the window itself owns the 20 ms timer that feeds both
// effect canvases and the meters (equalizer_timer.h).
// Created at start and owned by the program until it ends.
#pragma once

#include "skin/skin_unit_template_form.h"
#include "windows/equalizer_timer.h"

#include <memory>

namespace morvex {

class TEqualizerForm : public TSkinUnitTemplateForm {
public:
    explicit TEqualizerForm(QWidget* parent = nullptr);
    ~TEqualizerForm() override;

    // The base's handler, then the main window is repainted: its equalizer button shows
    // whether this window is open.
    void FormHide() override;

    std::unique_ptr<TEqualizerTimer> Timer1;
};

inline TEqualizerForm* EqualizerForm = nullptr;

} // namespace morvex
