// Slider strips: a track's frames (one per value step) followed by its knob's frames, pressed
// first. Each frame is drawn over the piece of window background it will cover, so a strip
// blends into its window whatever the plate looks like there.
#include "tools/skin_generator/slider_pictures.h"

#include "tools/skin_generator/skin_look.h"

#include <algorithm>

namespace morvex::skinart {

void PaintSliderStrip(Artwork& art, SkinPicture picture, int trackId, const PixelCanvas* background,
                      const SliderStyle& style)
{
    PixelCanvas& strip = art[picture];
    const SkinControlDefault& track = Ctl(trackId);
    std::vector<SkinCut> cuts;
    for (const SkinCut& cut : Cuts(trackId))
        if (cut.picture == picture)
            cuts.push_back(cut);
    const bool stretched = track.stretchId != Form_NullControl;
    const int frames = stretched ? 1 : std::max(1, track.frames);
    const QRect place = WindowRect(trackId);

    for (int f = 0; f < frames && f < int(cuts.size()) && !style.knobsOnly; ++f) {
        const QRect r = CutRect(cuts[size_t(f)]);
        if (background)
            strip.CopyFrom(*background, place, r.left(), r.top());
        else
            strip.Fill(r, palette::Plate);
        if (style.frame)
            style.frame(strip, r, f, frames);
        else
            DrawGroove(strip, r, track.vertical, frames > 1 ? f : 0, std::max(1, frames - 1), style.centred);
    }

    // The knob frames that follow: pressed (when there is one) and at rest.
    const size_t knobCuts = cuts.size() > size_t(frames) ? cuts.size() - size_t(frames) : 0;
    for (size_t k = 0; k < knobCuts; ++k) {
        const QRect r = CutRect(cuts[size_t(frames) + k]);
        const bool pressed = knobCuts == 2 && k == 0;
        DrawKnob(strip, r, track.vertical, pressed ? Press::Down : Press::Up);
    }
}

} // namespace morvex::skinart
