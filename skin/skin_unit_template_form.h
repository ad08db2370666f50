// The base of every skinned window: the main window, the equalizer, the playlist, the visuals
// screen, the media library and the full-screen bar. Until the skin painting and the mouse
// protocol come in, it is a plain frameless window.
#pragma once

#include <QWidget>

namespace morvex {

class TSkinUnitTemplateForm : public QWidget {
public:
    explicit TSkinUnitTemplateForm(QWidget* parent = nullptr);
};

// The template window itself is one of the windows created at start.
inline TSkinUnitTemplateForm* SkinUnitTemplateForm = nullptr;

} // namespace morvex
