// The built-in layout must cut every frame, glyph and sheet piece inside the built-in pictures,
// and a changed layout must be caught when it would read outside them.
#include "skin/skin_picture_cuts.h"

#include <gtest/gtest.h>

namespace morvex {
namespace {

bool Inside(const SkinCut& cut)
{
    const SkinPictureInfo& info = SkinPictureOf(cut.picture);
    return cut.width > 0 && cut.height > 0 && cut.x >= 0 && cut.y >= 0 && cut.x + cut.width <= info.builtInWidth
           && cut.y + cut.height <= info.builtInHeight;
}

TEST(SkinPictureCuts, EveryBuiltInControlCutsInsideItsPictures)
{
    int controlsWithCuts = 0;
    for (int id = 0; id < SkinControlCount; ++id) {
        const std::vector<SkinCut> cuts = SkinControlCuts(SkinControlDefaults, id);
        if (!cuts.empty())
            ++controlsWithCuts;
        for (const SkinCut& cut : cuts)
            EXPECT_TRUE(Inside(cut)) << SkinControlDefaults[id].name << " cuts " << cut.x << "," << cut.y << " "
                                     << cut.width << "x" << cut.height << " from "
                                     << SkinPictureOf(cut.picture).baseName;
    }
    // Everything but markers, panels, knobs, text windows and invisible helpers is cut.
    EXPECT_GT(controlsWithCuts, 120);
}

TEST(SkinPictureCuts, SpriteSheetPiecesDoNotOverlap)
{
    for (SkinPicture sheet : {SkinPicture::Playlist_BackgroundImage, SkinPicture::VisualsScreen_BackgroundImage,
                              SkinPicture::DB_BackgroundImage}) {
        std::vector<std::pair<int, SkinCut>> cuts;
        for (int id = 0; id < SkinControlCount; ++id)
            for (const SkinCut& cut : SkinControlCuts(SkinControlDefaults, id))
                if (cut.picture == sheet)
                    cuts.push_back({id, cut});
        for (size_t i = 0; i < cuts.size(); ++i)
            for (size_t j = i + 1; j < cuts.size(); ++j) {
                const SkinCut& a = cuts[i].second;
                const SkinCut& b = cuts[j].second;
                const bool overlap =
                    a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
                // The same rectangle twice is one piece read twice: a title piece at TM's own Top
                // repeats its inactive row, and a scroll track is tiled from its side piece.
                const bool same = a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
                EXPECT_TRUE(!overlap || same)
                    << SkinControlDefaults[cuts[i].first].name << " and " << SkinControlDefaults[cuts[j].first].name;
            }
    }
}

TEST(SkinPictureCuts, ColourRampsFitTheEffectsPicture)
{
    const SkinPictureInfo& fft = SkinPictureOf(SkinPicture::Equalizer_FFTVisuals);
    const ColourRampColumns ramps = SkinColourRampColumns(SkinControlDefaults, fft.builtInWidth);
    EXPECT_EQ(ramps.entries, 37);
    EXPECT_LE(ramps.entries, fft.builtInHeight);
    EXPECT_EQ(ramps.columns[2], fft.builtInWidth - 1);

    // A canvas taller than the ramps can hold is cut at 256 entries.
    SkinGeometryTable tall = SkinControlDefaults;
    tall[EqualizerForm_EQGraphicsEffectsCanvas].height = 1000;
    EXPECT_EQ(SkinColourRampColumns(tall, fft.builtInWidth).entries, 256);
}

TEST(SkinPictureCuts, SliderAndSheetRulesGiveTheExpectedPositions)
{
    // Vertical volume track: 20 frames side by side, knob frames after them.
    auto volume = SkinControlCuts(SkinControlDefaults, DeckForm_VolumeImage);
    ASSERT_EQ(volume.size(), 22u);
    EXPECT_EQ(volume[19].x, 19 * 11);
    EXPECT_EQ(volume[20].x, 221);
    EXPECT_EQ(volume[21].x, 233);

    // Horizontal position track: frames one under the other, knob at 261 (pressed) and 271.
    auto position = SkinControlCuts(SkinControlDefaults, DeckForm_PosBarImage);
    ASSERT_EQ(position.size(), 22u);
    EXPECT_EQ(position[20].y, 261);
    EXPECT_EQ(position[21].y, 271);

    // The third cell of panel 1 lies right under the menu-button row.
    auto addUrl = SkinControlCuts(SkinControlDefaults, PlayListEditorForm_PLAddUrlButton);
    ASSERT_EQ(addUrl.size(), 2u);
    EXPECT_EQ(addUrl[0].y, 2 * 20 + 26 + 32 + 4 + 16 + 1);

    // A layout that widens the knob of the volume slider reads outside its picture.
    SkinGeometryTable wide = SkinControlDefaults;
    wide[DeckForm_VolumeButton].width = 20;
    bool outside = false;
    for (const SkinCut& cut : SkinControlCuts(wide, DeckForm_VolumeImage))
        outside = outside || !Inside(cut);
    EXPECT_TRUE(outside);
}

} // namespace
} // namespace morvex
