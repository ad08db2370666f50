// The pictures of the loaded skin, kept in memory for the whole time the skin is in use (the
// skin's unpacked files are gone once the load ends): one picture per skin file, the flags of the
// six window masks, and the spectrum colour ramps read from the effects picture.
#pragma once

#include "skin/skin_control_defaults.h"
#include "skin/skin_pictures.h"

#include <QImage>
#include <array>

namespace morvex {

// Indexed by SkinPicture; an empty picture where the skin has none (copies from it draw nothing).
extern std::array<QImage, SkinPictureCount> SkinBitmaps;

inline QImage& SkinBitmap(SkinPicture picture)
{
    return SkinBitmaps[static_cast<size_t>(picture)];
}

// The whole-window picture of the main window, equalizer or full-screen bar in one of the four
// states (the full-screen bar has no pressed pictures: they are empty).
const QImage& DeckStateBitmap(BitmapPurposeStates state);
const QImage& EqualizerStateBitmap(BitmapPurposeStates state);
const QImage& FullScreenStateBitmap(BitmapPurposeStates state);

// Whether each window's mask was loaded, in the order of the window sets (main window,
// equalizer, playlist, visuals screen, media library, full-screen bar).
extern std::array<bool, 6> SkinWindowMaskLoaded;

// The three spectrum colour ramps: entry 0 is the colour of the bottom pixel.
struct EffectColourRampsRecord {
    std::array<std::array<QRgb, 256>, 3> Ramps{};
    int Count = 0;
};
extern EffectColourRampsRecord EffectColourRamps;

// Builds the ramps from Equalizer_FFTVisuals and the current table (height of the canvas that
// holds control 86, at most 256). A pixel outside the picture reads as black.
void BuildEffectColourRamps();

// Frees every picture and the ramps.
void FreeSkinBitmaps();

} // namespace morvex
