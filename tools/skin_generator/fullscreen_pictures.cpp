// The full-screen control bar (at rest and lit; it has no pressed pictures, so its lit picture
// also shows the buttons pressed) and its position slider.
#include "tools/skin_generator/artwork.h"
#include "tools/skin_generator/control_faces.h"
#include "tools/skin_generator/skin_look.h"
#include "tools/skin_generator/slider_pictures.h"

namespace morvex::skinart {
namespace {

using P = SkinPicture;

void PaintState(PixelCanvas& c, bool active)
{
    const int root = FullScreenForm_FSMainImage;
    DrawPlate(c, OwnRect(root));
    if (Ctl(FullScreenForm_FSPosBarImage).visible)
        DrawWell(c, OwnRect(FullScreenForm_FSPosBarImage).adjusted(-1, -1, 1, 1).intersected(OwnRect(root)),
                 palette::Plate);
    DrawButtonTrays(c, {FullScreenForm_FSBackwardButton, FullScreenForm_FSPlayButton, FullScreenForm_FSPauseButton,
                        FullScreenForm_FSStopButton, FullScreenForm_FSForwardButton});
    DrawTitleBar(c, OwnRect(FullScreenForm_FSTitleBarImage), active, WindowCaption(root));
    for (int id = FullScreenForm_FSBackwardButton; id <= FullScreenForm_FSForwardButton; ++id)
        DrawButton(c, OwnRect(id), ButtonFace(id), active ? Press::Down : Press::Up);
}

} // namespace

void PaintFullScreenPictures(Artwork& art)
{
    PaintState(art[P::FullScreen_BackgroundImageNOTActive], false);
    PaintState(art[P::FullScreen_BackgroundImageActive], true);
    PaintSliderStrip(art, P::FullScreen_PositionBar, FullScreenForm_FSPosBarImage,
                     &art[P::FullScreen_BackgroundImageNOTActive], {});
}

void PaintMasks(Artwork& art)
{
    // The windows are whole rectangles: every mask is opaque white.
    for (P mask :
         {P::Deck_BackgroundImageMask, P::Equalizer_BackgroundImageMask, P::Playlist_BackgroundImageMask,
          P::VisualsScreen_BackgroundImageMask, P::DB_BackgroundImageMask, P::FullScreen_BackgroundImageMask}) {
        PixelCanvas& c = art[mask];
        c.Fill(QRect(0, 0, c.Width(), c.Height()), 0xFFFFFFFF);
    }
}

} // namespace morvex::skinart
