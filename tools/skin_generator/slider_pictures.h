// Slider strips of the built-in skin (main window, equalizer, full-screen bar, scroll bars).
#pragma once

#include "tools/skin_generator/artwork.h"

#include <functional>

namespace morvex::skinart {

struct SliderStyle {
    bool centred = false; // the neutral value sits in the middle (balance, pitch, equalizer)
    // Draws frame `f` of `frames` into `r` instead of the default groove (meters, spectrum bars).
    std::function<void(PixelCanvas&, const QRect& r, int f, int frames)> frame;
    bool knobsOnly = false; // the track's piece is drawn elsewhere (scroll bars)
};

// Draws every frame and knob frame of the slider `trackId` where its cuts lie in `picture`.
// `background` is the window picture the track is drawn over (nullptr: the plate colour).
void PaintSliderStrip(Artwork& art, SkinPicture picture, int trackId, const PixelCanvas* background,
                      const SliderStyle& style);

} // namespace morvex::skinart
