// Pictures of the loaded skin and the colour ramps taken from them.
#include "skin/skin_bitmaps.h"

#include "skin/skin_bitmap_copy.h"
#include "skin/skin_control_table.h"
#include "skin/skin_picture_cuts.h"

namespace morvex {

std::array<QImage, SkinPictureCount> SkinBitmaps;
std::array<bool, 6> SkinWindowMaskLoaded{};
EffectColourRampsRecord EffectColourRamps;

namespace {
const QImage& StateBitmap(SkinPicture notActive, BitmapPurposeStates state)
{
    // The state value is added to the index of the NOTActive picture. The pictures for the other
    // states must therefore follow it, one after another, in SkinPicture order.
    return SkinBitmaps[static_cast<size_t>(notActive) + state];
}
} // namespace

const QImage& DeckStateBitmap(BitmapPurposeStates state)
{
    return StateBitmap(SkinPicture::Deck_BackgroundImageNOTActive, state);
}

const QImage& EqualizerStateBitmap(BitmapPurposeStates state)
{
    return StateBitmap(SkinPicture::Equalizer_BackgroundImageNOTActive, state);
}

const QImage& FullScreenStateBitmap(BitmapPurposeStates state)
{
    // The function returns a reference, so states with no picture (the pressed ones) get this
    // lasting empty image.
    static const QImage none;
    if (state == bpNOTActiveBitmap)
        return SkinBitmap(SkinPicture::FullScreen_BackgroundImageNOTActive);
    if (state == bpActiveBitmap)
        return SkinBitmap(SkinPicture::FullScreen_BackgroundImageActive);
    return none;
}

void BuildEffectColourRamps()
{
    const QImage& picture = SkinBitmap(SkinPicture::Equalizer_FFTVisuals);
    const ColourRampColumns ramps = SkinColourRampColumns(LiveSkinLayout(), picture.width());
    // The record is cleared first, so entries at Count and beyond stay zero after a skin with a
    // shorter ramp.
    EffectColourRamps = {};
    EffectColourRamps.Count = ramps.entries;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < ramps.entries; ++k) {
            const int x = ramps.columns[static_cast<size_t>(r)];
            // Rows are read bottom-up: with 4 entries, entry 0 reads row 3 and entry 3 reads row
            // 0. Each of the three ramps reads its own column.
            const int y = ramps.entries - 1 - k;
            EffectColourRamps.Ramps[static_cast<size_t>(r)][static_cast<size_t>(k)] =
                picture.valid(x, y) ? picture.pixel(x, y) : qRgb(0, 0, 0);
        }
}

void FreeSkinBitmaps()
{
    // The keyed versions are forgotten first, because they were made from the pictures freed here.
    ForgetKeyedSkinBitmaps();
    for (QImage& picture : SkinBitmaps)
        picture = QImage();
    SkinWindowMaskLoaded = {};
    EffectColourRamps = {};
}

} // namespace morvex
