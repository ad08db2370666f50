// What a skin says about each of the six windows' geometry: the root and title-bar controls, the
// client size, whether and in which steps the window may be resized, and where the playlist's
// list, the visuals screen's drawing panel and the library's grid lie inside the border pieces.
// The windows apply it in the loader's layout hook; the numbers are computed here so that every
// window lays itself out by the same rules.
#pragma once

#include "skin/skin_control_defaults.h"
#include "skin/skin_control_sets.h"

#include <QRect>

namespace morvex {

struct SkinWindowLayout {
    MORVEXSkinControls_IDs root = Form_NullControl;
    MORVEXSkinControls_IDs titleBar = Form_NullControl;
    int clientWidth = 0;
    int clientHeight = 0;
    bool resizeEnabled = false;
    // The resizable windows take their resize steps from their bottom-extra and left side
    // pieces; the others keep the steps their magnets have.
    bool stepsFromSkin = false;
    int stepX = 1;
    int stepY = 1;
};

// The layout of one of the six windows (not swNoWindow) by the current table and parameters.
SkinWindowLayout SkinLayoutOfWindow(SkinWindowIndex window);

// Where the playlist's scroll box, the visuals screen's drawing panel or the library's scroll
// box lies for the given client size: inside the left, right, title and bottom pieces. Empty for
// the other windows.
QRect SkinInnerArea(SkinWindowIndex window, int clientWidth, int clientHeight);

// Where the playlist's list box or the library's grid lies inside its scroll box (the inner
// area): 20 pixels wider than the box, so that its own scroll bar lies outside the visible part;
// the playlist's list starts PlaylistEditorForm_PlayListBoxTopOffset pixels down. Empty for the
// other windows.
QRect SkinListRect(SkinWindowIndex window, const QRect& innerArea);

} // namespace morvex
