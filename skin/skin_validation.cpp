// Refusing skin layouts that the painters cannot draw safely.
#include "skin/skin_validation.h"

#include "skin/skin_control_sets.h"
#include "skin/skin_control_table.h"
#include "skin/skin_conversion_error.h"
#include "skin/skin_parameters.h"

namespace morvex {
namespace {

// Never returns: it throws a SkinConversionError whose text is the control's table name, then a
// colon and a space, then the reason. The id must index SkinControlTable.
[[noreturn]] void Refuse(int id, const char* why)
{
    throw SkinConversionError(
        QStringLiteral("%1: %2").arg(SkinControlTable[static_cast<size_t>(id)].Name, QLatin1String(why)).toStdString());
}

// True when the chain of parents from id reaches a window root.
bool ReachesRoot(int id)
{
    int current = id;
    // The loop follows the parents at most SkinControlCount + 1 times. A chain that has not met a
    // root by then must revisit some control, which means a cycle, so the function returns false.
    // For example, 5 → 6 → 5 → … never meets a root and ends here.
    for (int steps = 0; steps <= SkinControlCount; ++steps) {
        const int parent = SkinControlTable[static_cast<size_t>(current)].ParentID;
        if (SkinWindowRootIndex(parent) >= 0)
            return true;
        current = parent;
    }
    return false;
}

const StringIdentStructure& Control(int id)
{
    return SkinControlTable[static_cast<size_t>(id)];
}

void RequireSize(int id, const char* why)
{
    // Both axes need at least one pixel. A zero width or height would give a painter that steps or
    // divides by the piece nothing to step by.
    if (Control(id).Width < 1 || Control(id).Height < 1)
        Refuse(id, why);
}

struct ResizablePieces {
    int root, horizontal, bottomExtra, left, right;
};
// The pieces that tile the three resizable windows. Per the layout code, the bottom-extra width
// and the left side's height become the resize steps.
constexpr ResizablePieces Resizable[] = {
    {PlayListEditorForm_PLMainImage, PlayListEditorForm_PLTitleBarHorizontalImage,
     PlayListEditorForm_PLBottomExtraImage1, PlayListEditorForm_PLVerticalLeftImage,
     PlayListEditorForm_PLVerticalRightImage},
    {VisualsScreenForm_VisExMainImage, VisualsScreenForm_VisExTitleBarHorizontalImage,
     VisualsScreenForm_VisExBottomExtraImage1, VisualsScreenForm_VisExVerticalLeftImage,
     VisualsScreenForm_VisExVerticalRightImage},
    {CDDatabaseForm_DBMainImage, CDDatabaseForm_DBTitleBarHorizontalImage, CDDatabaseForm_DBBottomExtraImage1,
     CDDatabaseForm_DBVerticalLeftImage, CDDatabaseForm_DBVerticalRightImage},
};

} // namespace

void ValidateSkinControlTable()
{
    // Every control must reach a root, even one that belongs to no window, before any other check
    // runs.
    for (int id = 0; id < SkinControlCount; ++id)
        if (!ReachesRoot(id))
            Refuse(id, "its parents never reach a window");

    // Only the width of the glyph cell is checked here.
    if (Control(DeckForm_FontSmall).Width < 1)
        Refuse(DeckForm_FontSmall, "the glyph cell has no width");

    for (const ResizablePieces& w : Resizable) {
        // A framed background is drawn by whichever window it lands on; in none, by no one.
        if (SkinControlWindow(w.root) == swNoWindow)
            continue;
        // All four pieces need both dimensions, not just the one the layout takes from each.
        for (int piece : {w.horizontal, w.bottomExtra, w.left, w.right})
            RequireSize(piece, "a piece the window is tiled with has no size");
    }

    for (int id = 0; id < SkinControlCount; ++id) {
        const StringIdentStructure& c = Control(id);
        if (SkinControlWindow(id) == swNoWindow)
            continue; // never drawn nor hit
        // Negative sizes are refused first so that they get their own message. The bounds test
        // below would let −16384 through.
        if (c.Width < 0 || c.Height < 0)
            Refuse(id, "negative size");
        // Every value must lie in −16384..16384, so a width of 16385 is refused. With the check
        // above, sizes end up in 0..16384.
        if (!WithinSkinBounds(c.Width) || !WithinSkinBounds(c.Height) || !WithinSkinBounds(c.Frames)
            || !WithinSkinBounds(c.Left) || !WithinSkinBounds(c.Top))
            Refuse(id, "a size, frame count or position out of bounds");
        // Hidden controls of a window still pass the sign and bounds checks. They skip only the
        // drawing checks below.
        if (!c.Visible)
            continue;
        if (c.Kind == MORVEXSkinSliderControl) {
            RequireSize(id, "a slider track has no size");
            if (c.Frames < 1)
                Refuse(id, "a slider track has no frames");
        }
        if (c.Kind == MORVEXSkinDigitalDisplayEffects) {
            RequireSize(id, "an effect canvas has no size");
            // Of the effect canvases, only the two level meters need frames. The others need only
            // a size.
            if ((id == EqualizerForm_EQLeftVolLevelCanvas || id == EqualizerForm_EQRightVolLevelCanvas) && c.Frames < 1)
                Refuse(id, "a level meter has no frames");
        }
    }
    // These offsets are checked whatever the control table says. The error names no control
    // because none is involved.
    for (int32_t offset :
         {SkinParameters.DeckForm_DeckFontTopOffset, SkinParameters.PlaylistEditorForm_PlayListBoxFontTopOffset1,
          SkinParameters.PlaylistEditorForm_PlayListBoxTopOffset})
        if (!WithinSkinBounds(offset))
            throw SkinConversionError("a text or list offset out of bounds");

    // The drawing elements that effects step through.
    for (int id : {EqualizerForm_EQGraphicsLeftCanvas, EqualizerForm_EQGraphicsRightCanvas,
                   EqualizerForm_EQFFT10VisualEffects}) {
        // An element is checked only when it sits on one of the two effects canvases. Elsewhere it
        // is skipped.
        const int parent = Control(id).ParentID;
        if (parent != DeckForm_GraphicsEffectsCanvas && parent != EqualizerForm_EQGraphicsEffectsCanvas)
            continue;
        RequireSize(id, "an effect element has no size");
        // Of the three elements, only the bar strip needs frames.
        if (id == EqualizerForm_EQFFT10VisualEffects && Control(id).Frames < 1)
            Refuse(id, "the bar strip has no frames");
    }
}

} // namespace morvex
