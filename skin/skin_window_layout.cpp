// Window geometry from the skin.
#include "skin/skin_window_layout.h"

#include "skin/skin_control_table.h"
#include "skin/skin_parameters.h"

namespace morvex {
namespace {

struct WindowPieces {
    MORVEXSkinControls_IDs titleBar;
    // A pointer to the member of SkinParametersRecord that holds this window's resize switch. It
    // is read through SkinParameters when the layout is built.
    uint8_t SkinParametersRecord::*resizing;
    // Resizable windows: the pieces that give the steps and frame the inner area; 0 otherwise.
    int stepXPiece, stepYPiece, left, right, top, bottom;
};

// Indexed by SkinWindowIndex: deck, equalizer, playlist, visuals, database, full screen. A zero
// stepXPiece or left marks a fixed window. The left piece repeats the vertical-left image, the top
// piece is the title bar's left image and the bottom piece is the bottom-left image.
const WindowPieces Pieces[6] = {
    {DeckForm_TitleBarImage, &SkinParametersRecord::DeckForm_ResizingEnabled, 0, 0, 0, 0, 0, 0},
    {EqualizerForm_EQTitleBarImage, &SkinParametersRecord::EqualizerForm_ResizingEnabled, 0, 0, 0, 0, 0, 0},
    {PlayListEditorForm_PLTitleBarMainImage, &SkinParametersRecord::PlaylistEditorForm_ResizingEnabled,
     PlayListEditorForm_PLBottomExtraImage1, PlayListEditorForm_PLVerticalLeftImage,
     PlayListEditorForm_PLVerticalLeftImage, PlayListEditorForm_PLVerticalRightImage,
     PlayListEditorForm_PLTitleBarLeftImage, PlayListEditorForm_PLBottomLeftImage},
    {VisualsScreenForm_VisExTitleBarMainImage, &SkinParametersRecord::VisualsScreenForm_ResizingEnabled,
     VisualsScreenForm_VisExBottomExtraImage1, VisualsScreenForm_VisExVerticalLeftImage,
     VisualsScreenForm_VisExVerticalLeftImage, VisualsScreenForm_VisExVerticalRightImage,
     VisualsScreenForm_VisExTitleBarLeftImage, VisualsScreenForm_VisExBottomLeftImage},
    {CDDatabaseForm_DBTitleBarMainImage, &SkinParametersRecord::CDDatabaseForm_ResizingEnabled,
     CDDatabaseForm_DBBottomExtraImage1, CDDatabaseForm_DBVerticalLeftImage, CDDatabaseForm_DBVerticalLeftImage,
     CDDatabaseForm_DBVerticalRightImage, CDDatabaseForm_DBTitleBarLeftImage, CDDatabaseForm_DBBottomLeftImage},
    {FullScreenForm_FSTitleBarImage, &SkinParametersRecord::FullScreenForm_FSResizingEnabled, 0, 0, 0, 0, 0, 0},
};

const StringIdentStructure& Control(int id)
{
    return SkinControlTable[static_cast<size_t>(id)];
}

} // namespace

SkinWindowLayout SkinLayoutOfWindow(SkinWindowIndex window)
{
    // The window must be one of the six; the array has no entry for swNoWindow.
    const WindowPieces& p = Pieces[window];
    SkinWindowLayout layout;
    layout.root = SkinWindowRoots[window];
    layout.titleBar = p.titleBar;
    layout.clientWidth = Control(layout.root).Width;
    layout.clientHeight = Control(layout.root).Height;
    // Any nonzero byte turns resizing on.
    layout.resizeEnabled = SkinParameters.*(p.resizing) != 0;
    if (p.stepXPiece) {
        layout.stepsFromSkin = true;
        // The horizontal step comes from the bottom-extra width and the vertical step from the
        // left side's height. Validation keeps both at one pixel or more while the root is in a
        // window.
        layout.stepX = Control(p.stepXPiece).Width;
        layout.stepY = Control(p.stepYPiece).Height;
    }
    return layout;
}

QRect SkinInnerArea(SkinWindowIndex window, int clientWidth, int clientHeight)
{
    const WindowPieces& p = Pieces[window];
    if (!p.left)
        return {};
    const int left = Control(p.left).Width;
    const int top = Control(p.top).Height;
    // Example: client 300×200 with left 10, right 8, top 20 and bottom 14 gives QRect(10, 20, 282,
    // 166).
    return QRect(left, top, clientWidth - left - Control(p.right).Width, clientHeight - top - Control(p.bottom).Height);
}

QRect SkinListRect(SkinWindowIndex window, const QRect& innerArea)
{
    if (window != swPlaylist && window != swDatabase)
        return {};
    const int top = window == swPlaylist ? SkinParameters.PlaylistEditorForm_PlayListBoxTopOffset : 0;
    // Example: an inner area 282 wide gives a list 302 wide starting at x 0. The height equals the
    // inner height and is not reduced by the top offset.
    return QRect(0, top, innerArea.width() + 20, innerArea.height());
}

} // namespace morvex
