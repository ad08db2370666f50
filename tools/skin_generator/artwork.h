// The built-in skin's pictures while they are drawn, and the painters of each window's set.
// Positions come from the one geometry table (skin/skin_control_defaults.h) and the painters'
// cutting rules (skin/skin_picture_cuts.h): each frame is drawn exactly where it will be read.
#pragma once

#include "skin/skin_control_defaults.h"
#include "skin/skin_picture_cuts.h"
#include "skin/skin_pictures.h"
#include "tools/skin_generator/pixel_canvas.h"

#include <memory>
#include <vector>

namespace morvex::skinart {

class Artwork {
public:
    Artwork();
    // The picture, created at its built-in size on first use.
    PixelCanvas& operator[](SkinPicture p);
    const PixelCanvas* Find(SkinPicture p) const;

private:
    std::vector<std::unique_ptr<PixelCanvas>> m_pictures;
};

// Geometry of the built-in skin.
const SkinControlDefault& Ctl(int id);
QRect OwnRect(int id);    // Left/Top/Width/Height as the table gives them
QRect WindowRect(int id); // placed in its window: plus the parent's Left/Top (one level)
std::vector<SkinCut> Cuts(int id);
QRect CutRect(const SkinCut& cut);
// Whether `r` overlaps no visible control of the window with root `root` other than the window's
// background (used before engraving a label on a plate).
bool IsFreeArea(int root, const QRect& r);

void PaintDeckPictures(Artwork& art);
void PaintDeckFonts(Artwork& art);
void PaintDeckSliders(Artwork& art);
void PaintEqualizerPictures(Artwork& art);
void PaintSheetPictures(Artwork& art);
void PaintFullScreenPictures(Artwork& art);
void PaintMasks(Artwork& art);

// All 31 pictures, in order.
void PaintAll(Artwork& art);

} // namespace morvex::skinart
