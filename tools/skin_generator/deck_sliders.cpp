// The main window's slider strips: volume (from the bottom), balance and pitch (from the
// middle) and the position bar (from the left).
#include "tools/skin_generator/artwork.h"
#include "tools/skin_generator/slider_pictures.h"

namespace morvex::skinart {

void PaintDeckSliders(Artwork& art)
{
    using P = SkinPicture;
    const PixelCanvas* deck = &art[P::Deck_BackgroundImageNOTActive];
    PaintSliderStrip(art, P::Deck_VolumeBar, DeckForm_VolumeImage, deck, {});
    PaintSliderStrip(art, P::Deck_BalanceBar, DeckForm_BalanceImage, deck, {true, {}});
    PaintSliderStrip(art, P::Deck_PitchBar, DeckForm_PitchImage, deck, {true, {}});
    PaintSliderStrip(art, P::Deck_PositionBar, DeckForm_PosBarImage, deck, {});
}

} // namespace morvex::skinart
