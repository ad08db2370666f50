// The playlist window.
// Created at start and owned by the program until it ends.
#pragma once

#include "skin/skin_unit_template_form.h"

namespace morvex {

class TPlaylistEditorForm : public TSkinUnitTemplateForm {
public:
    explicit TPlaylistEditorForm(QWidget* parent = nullptr);
};

inline TPlaylistEditorForm* PlaylistEditorForm = nullptr;

} // namespace morvex
