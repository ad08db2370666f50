// The equalizer window: the ten bands and the pre-amplification, presets and visual effects.
// Created at start and owned by the program until it ends.
#pragma once

#include "skin/skin_unit_template_form.h"

namespace morvex {

class TEqualizerForm : public TSkinUnitTemplateForm {
public:
    explicit TEqualizerForm(QWidget* parent = nullptr);
};

inline TEqualizerForm* EqualizerForm = nullptr;

} // namespace morvex
