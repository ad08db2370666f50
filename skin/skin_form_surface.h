// A skinned window as the mouse protocol and the button panels see it: a frameless toolkit
// window with its button panel, its skin controls, its snapping magnet and what a press, a drag
// or a resize keeps between events. The skinned-window base (skin_unit_template_form.h) builds
// on it, so the helpers work on a window without knowing the base.
#pragma once

#include "skin/magnet.h"
#include "skin/skin_control_defaults.h"
#include "skin/skin_control_sets.h"

#include <QWidget>
#include <memory>

namespace morvex {

class SkinFormSurface : public QWidget {
public:
    using QWidget::QWidget;

    // The pop-up button panel, placed over a menu button's panel rectangle, and the paint box
    // filling it, painted and hit-tested like a small skin window.
    QWidget* PanelForButtons = nullptr;
    QWidget* PanelForButtonsPaintBox = nullptr;
    // Client point of the press that started a window drag or resize.
    int StartPosX = 0;
    int StartPosY = 0;
    bool Resizing = false;
    int StartWidth = 0;
    int StartHeight = 0;
    std::unique_ptr<TMagnet> Magnet;
    // A double click happened; consumed by the next release.
    bool DoubleClicked = false;
    int LastMouseX = 0;
    int LastMouseY = 0;
    bool StayOnTop = false;
    // The ids of this window's skin controls, its root picture and its title bar; set by every
    // skin load.
    SkinControlIdSet ControlSet;
    MORVEXSkinControls_IDs MainImageID = Form_NullControl;
    MORVEXSkinControls_IDs TitleBarID = Form_NullControl;
    // The press on the background captured the mouse for a window move or resize.
    bool MouseCaptured = false;
};

} // namespace morvex
