// The painters against a fixture skin in which every frame, glyph cell and sheet piece has its
// own colour: a pixel sampled from a painted window tells which cut was drawn there.
#include "core/settings_records.h"
#include "core/slider_value_texts.h"
#include "skin/skin_bitmaps.h"
#include "skin/skin_control_table.h"
#include "skin/skin_loader.h"
#include "skin/skin_painter.h"
#include "skin/skin_parameters.h"
#include "skin/skin_slider_values.h"
#include "skin/skin_text_settings.h"
#include "skin/visual_effect_data.h"
#include "tests/skin/skin_fixtures.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <map>

namespace morvex {
namespace {

using test::FolderCutColour;

class Painting : public ::testing::Test {
protected:
    test::LiveFixtureSkin skin;
    DeckTextSettingsRecord text;
    int deckEffect = veNoneVisualEffect;
    int eqEffect = veNoneVisualEffect;

    Painting() { text.BitmapFontEnabled = true; }
    SkinPaintSettings Settings() { return {true, &text, deckEffect, eqEffect}; }

    QImage Paint(SkinWindowIndex window, QSize size = QSize())
    {
        const int root = SkinWindowRoots[size_t(window)];
        if (!size.isValid())
            size = QSize(SkinControlTable[root].Width, SkinControlTable[root].Height);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        PaintSkinForm(Settings(), FormControlSets[window], painter, size);
        return image;
    }
    static QPoint Centre(int id)
    {
        const SkinRect r = ControlWindowRect(LiveSkinLayout(), id);
        return QPoint(r.x + r.width / 2, r.y + r.height / 2);
    }
    static QRgb At(const QImage& image, QPoint p) { return image.pixel(p) | 0xFF000000; }
};

TEST_F(Painting, ButtonsTogglesAndGlyphsShowThePictureOfTheirState)
{
    // Cut index = the control's state picture: 0 NOTActive, 1 Pressed1, 2 Pressed2, 3 Active for
    // toggles; 0 NOTActive, 1 Active for buttons and glyphs.
    struct Case {
        int id;
        SkinControlMouseEvents mouse, toggle;
        int cut;
    } cases[] = {
        {DeckForm_RepeatButton, meMouseDown, meMouseNOTClicked, 1},
        {DeckForm_RepeatButton, meMouseDown, meMouseClicked, 2},
        {DeckForm_RepeatButton, meMouseUp, meMouseNOTClicked, 0},
        {DeckForm_RepeatButton, meMouseUp, meMouseClicked, 3},
        {DeckForm_RepeatButton, meMouseNOTClicked, meMouseClicked, 0},
        {DeckForm_RepeatButton, meMouseClicked, meMouseNOTClicked, 3},
        {DeckForm_PlayButton, meMouseDown, meMouseNOTClicked, 1},
        {DeckForm_PlayButton, meMouseClicked, meMouseNOTClicked, 1},
        {DeckForm_PlayButton, meMouseUp, meMouseClicked, 0},
        {DeckForm_TitleBarImage, meMouseClicked, meMouseNOTClicked, 1},
        {DeckForm_MP3Button, meMouseClicked, meMouseNOTClicked, 1},
        {DeckForm_MP3Button, meMouseDown, meMouseNOTClicked, 0},
    };
    for (const Case& c : cases) {
        SkinControlTable[c.id].MouseState = c.mouse;
        SkinControlTable[c.id].ToggleState = c.toggle;
        EXPECT_EQ(At(Paint(swDeck), Centre(c.id)), FolderCutColour(c.id, c.cut))
            << SkinControlDefaults[c.id].name << " " << int(c.mouse) << "/" << int(c.toggle);
    }
    // The background is painted unlit, and says so afterwards.
    SkinControlTable[DeckForm_MainImage].MouseState = meMouseDown;
    const QImage deck = Paint(swDeck);
    EXPECT_EQ(SkinControlTable[DeckForm_MainImage].MouseState, meMouseNOTClicked);
    EXPECT_EQ(At(deck, QPoint(0, SkinControlTable[DeckForm_MainImage].Height - 1)),
              FolderCutColour(DeckForm_MainImage, 0));
}

TEST_F(Painting, PlayStateGlyphShowsItsStateAndLightsItsCompanion)
{
    const StringIdentStructure& glyph = SkinControlTable[DeckForm_PlayPauseStateImage];
    for (SkinControlMouseEvents s : {meMouseDown, meMouseUp, meMouseNOTClicked, meMouseClicked}) {
        SkinControlTable[DeckForm_PlayPauseStateImage].MouseState = s;
        const QImage deck = Paint(swDeck);
        EXPECT_EQ(At(deck, QPoint(glyph.Left + glyph.Width / 2, glyph.Top + glyph.Height / 2)),
                  FolderCutColour(DeckForm_PlayPauseStateImage, s));
        EXPECT_EQ(glyph.Value, s);
        EXPECT_EQ(SkinControlTable[DeckForm_TransmissionImage].MouseState, s);
        // The companion: the strip's fifth cell while pressed, else its unlit place.
        EXPECT_EQ(At(deck, Centre(DeckForm_TransmissionImage)),
                  FolderCutColour(DeckForm_TransmissionImage, s == meMouseDown ? 1 : 0));
    }
}

TEST_F(Painting, SliderFramesAndKnobsFollowTheKnobPosition)
{
    const SkinRect volume = ControlWindowRect(LiveSkinLayout(), DeckForm_VolumeImage);
    const SkinRect position = ControlWindowRect(LiveSkinLayout(), DeckForm_PosBarImage);
    struct Case {
        int track;
        int pos; // along the track, from its start
        int frame;
    } cases[] = {
        // Vertical: the top is the highest frame; within 2 pixels of an end counts as the end.
        {DeckForm_VolumeImage, 0, 19},
        {DeckForm_VolumeImage, 1, 19},
        {DeckForm_VolumeImage, 61, 0},
        {DeckForm_VolumeImage, 60, 0},
        {DeckForm_VolumeImage, 30, 10},
        // Horizontal: 164 pixels, 20 frames.
        {DeckForm_PosBarImage, 1, 0},
        {DeckForm_PosBarImage, 163, 19},
        {DeckForm_PosBarImage, 82, 10},
        {DeckForm_PosBarImage, 500, 19},
    };
    for (const Case& c : cases) {
        StringIdentStructure& t = SkinControlTable[c.track];
        const SkinRect r = c.track == DeckForm_VolumeImage ? volume : position;
        if (t.Vertical)
            t.PosY = r.y + c.pos;
        else
            t.PosX = r.x + c.pos;
        const QImage deck = Paint(swDeck);
        // A point of the track the knob does not cover.
        const bool knobNearStart = c.pos < (t.Vertical ? r.height : r.width) / 2;
        const QPoint free = t.Vertical ? QPoint(r.x + 1, knobNearStart ? r.y + r.height - 2 : r.y + 1)
                                       : QPoint(knobNearStart ? r.x + r.width - 2 : r.x + 1, r.y + 1);
        EXPECT_EQ(At(deck, free), FolderCutColour(c.track, c.frame))
            << SkinControlDefaults[c.track].name << " " << c.pos;
    }

    // The knob: pressed frame while the track is held, resting frame otherwise.
    StringIdentStructure& v = SkinControlTable[DeckForm_VolumeImage];
    const StringIdentStructure& knob = SkinControlTable[DeckForm_VolumeButton];
    v.PosY = volume.y + 30;
    const QPoint knobCentre(volume.x + knob.Left + knob.Width / 2, volume.y + 30);
    EXPECT_EQ(At(Paint(swDeck), knobCentre), FolderCutColour(DeckForm_VolumeImage, v.Frames + 1));
    v.MouseState = meMouseDown;
    SliderValueTexts[svtVolume] = "Volume: 50%";
    EXPECT_EQ(At(Paint(swDeck), knobCentre), FolderCutColour(DeckForm_VolumeImage, v.Frames));
    EXPECT_EQ(SkinControlTable[DeckForm_SongArtistWindow].Text, "Volume: 50%");

    // A horizontal knob of one frame shows its resting frame even while held (the fixture's
    // strip was drawn with two knob frames: the resting one is the second).
    SkinControlTable[DeckForm_PosBarButton].Frames = 1;
    SkinControlTable[DeckForm_PosBarImage].MouseState = meMouseDown;
    SetSliderValue(DeckForm_PosBarImage, 50);
    const QImage held = Paint(swDeck);
    const StringIdentStructure& pk = SkinControlTable[DeckForm_PosBarButton];
    EXPECT_EQ(At(held, QPoint(position.x + 82, position.y + pk.Top + pk.Height / 2)),
              FolderCutColour(DeckForm_PosBarImage, SkinControlTable[DeckForm_PosBarImage].Frames + 1));
    EXPECT_EQ(SkinControlTable[DeckForm_SongArtistWindow].Text, "50%");
}

TEST_F(Painting, ValueStripsAndMaskedKnobsRoundAsTheyShould)
{
    struct Case {
        int value;
        int frames;
        int expectedFrame;
    } strips[] = {{50, 20, 10}, {150, 20, 19}, {-5, 20, 0}, {0, 0, 0}};
    for (const Case& c : strips)
        EXPECT_EQ(SliderFrameOfValue(c.value, c.frames), c.expectedFrame) << c.value;
    EXPECT_EQ(MaskedKnobFrame(99, 20), 18);
    EXPECT_EQ(MaskedKnobFrame(100, 20), 19);

    // The masked volume knob: frame 18 of the strip at the control's own place.
    SkinParameters.MORVEXSkin_UseMaskedSliderControls = 1;
    SkinControlTable[DeckForm_VolumeImage].Value = 99;
    EXPECT_EQ(At(Paint(swDeck), Centre(DeckForm_VolumeImage)), FolderCutColour(DeckForm_VolumeImage, 18));
}

TEST_F(Painting, BitmapFontsDrawTheirCells)
{
    const StringIdentStructure& small = SkinControlTable[DeckForm_FontSmall];
    const SkinRect artist = ControlWindowRect(LiveSkinLayout(), DeckForm_SongArtistWindow);
    auto smallCell = [&](int i) { return QPoint(artist.x + i * small.Width + small.Width / 2, artist.y + 1); };
    // Cut index of a small-font cell: the cells row by row (33, 26, 6, 26, 4).
    SkinControlTable[DeckForm_SongArtistWindow].Text = QString::fromUtf8("A~\nz\U0001F600");
    const QImage deck = Paint(swDeck);
    EXPECT_EQ(At(deck, smallCell(0)), FolderCutColour(DeckForm_FontSmall, 33));               // "A"
    EXPECT_EQ(At(deck, smallCell(1)), FolderCutColour(DeckForm_FontSmall, 94));               // "~"
    EXPECT_EQ(At(deck, smallCell(2)), FolderCutColour(DeckForm_FontSmall, 0));                // control code: blank
    EXPECT_EQ(At(deck, smallCell(3)), FolderCutColour(DeckForm_FontSmall, 33 + 26 + 6 + 25)); // "z"
    EXPECT_EQ(At(deck, smallCell(5)), FolderCutColour(DeckForm_FontSmall, 0)); // padding after one emoji cell
    // The emoji has no cell: one cell in the system font, never a font cell.
    EXPECT_NE(At(deck, QPoint(artist.x + 4 * small.Width, artist.y)), FolderCutColour(DeckForm_FontSmall, 0));

    // A huge MaxChars stops at the window's width: the first pixel after the last whole cell
    // keeps the window background.
    SkinParameters.DeckForm_SongArtistWindowMaxChars = 1 << 30;
    const int cells = artist.width / small.Width;
    EXPECT_EQ(GetTextWindowMaxChars(DeckForm_SongArtistWindow), cells);
    SkinControlTable[DeckForm_SongArtistWindow].Width = cells * small.Width - 3;
    const QImage cut = Paint(swDeck);
    EXPECT_EQ(At(cut, QPoint(artist.x + (cells - 1) * small.Width + 1, artist.y + 1)),
              FolderCutColour(DeckForm_MainImage, 0));

    // Numbers: right-aligned in MaxChars cells, ":" is cell 13.
    const StringIdentStructure& numbers = SkinControlTable[DeckForm_NumbersFont];
    const StringIdentStructure& time = SkinControlTable[DeckForm_SongCurrectPlayingTimeWindow];
    SkinControlTable[DeckForm_SongCurrectPlayingTimeWindow].Text = "1:2";
    SkinParameters.DeckForm_SongCurrectPlayingTimeWindowMaxChars = 5;
    const QImage t = Paint(swDeck);
    const int expected[5] = {10, 10, 1, 13, 2};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(At(t, QPoint(time.Left + i * numbers.Width + numbers.Width / 2, time.Top + 1)),
                  FolderCutColour(DeckForm_NumbersFont, expected[i]))
            << i;

    // Marked vertical, a text window draws nothing.
    SkinControlTable[DeckForm_SongCurrectPlayingTimeWindow].Vertical = true;
    const QPoint inside(time.Left + 2 * numbers.Width + 1, time.Top + 1);
    EXPECT_EQ(At(Paint(swDeck), inside), At(SkinBitmap(SkinPicture::Deck_BackgroundImageNOTActive), inside));
}

TEST_F(Painting, ResizableFramesTileTheirPiecesAtEverySize)
{
    const StringIdentStructure& root = SkinControlTable[PlayListEditorForm_PLMainImage];
    const auto& t = SkinControlTable;
    for (QSize size : {QSize(root.Width, root.Height), QSize(root.Width + 5 * 25, root.Height + 3 * 26),
                       QSize(root.Width + 20, root.Height + 1)}) {
        const int W = size.width(), H = size.height();
        for (SkinControlMouseEvents title : {meMouseNOTClicked, meMouseClicked}) {
            SkinControlTable[PlayListEditorForm_PLTitleBarMainImage].MouseState = title;
            // Unlit, the title comes from row 0, which the fixture painted last as the row at
            // TM's own Top (0 in the built-in layout): cut 2.
            const int row = title == meMouseClicked ? 1 : 2;
            const QImage pl = Paint(swPlaylist, size);
            const int tr = PlayListEditorForm_PLTitleBarRightImage, br = PlayListEditorForm_PLBottomRightImage;
            EXPECT_EQ(At(pl, QPoint(1, 1)), FolderCutColour(PlayListEditorForm_PLTitleBarLeftImage, row));
            EXPECT_EQ(At(pl, QPoint(W - 2, 1)), FolderCutColour(tr, row));
            EXPECT_EQ(At(pl, QPoint(W - 1, H - 1)), FolderCutColour(br, 0));
            EXPECT_EQ(At(pl, QPoint(1, H - 1)), FolderCutColour(PlayListEditorForm_PLBottomLeftImage, 0));
            EXPECT_EQ(At(pl, QPoint(1, t[88].Height + 1)), FolderCutColour(PlayListEditorForm_PLVerticalLeftImage, 0));
            // The corner pieces moved to the edges, the scroll track over the right side.
            EXPECT_EQ(t[tr].Left, W - t[tr].Width);
            EXPECT_EQ(t[br].Top, H - t[br].Height);
            const int k = (H - t[tr].Height - t[br].Height) / t[93].Height;
            EXPECT_EQ(t[PlayListEditorForm_PLScrollImage].Height, t[93].Height * k);
        }
    }
    // 20 pixels more than the title pieces need with a 25-pixel middle piece: one copy after
    // the main piece, none before it.
    const int W = t[88].Width + t[91].Width + t[89].Width + 20;
    SkinControlTable[PlayListEditorForm_PLTitleBarMainImage].MouseState = meMouseNOTClicked;
    const QImage narrow = Paint(swPlaylist, QSize(W, root.Height));
    EXPECT_EQ(At(narrow, QPoint(t[88].Width + 1, 1)), FolderCutColour(PlayListEditorForm_PLTitleBarMainImage, 2));
    EXPECT_EQ(At(narrow, QPoint(t[88].Width + t[91].Width + 1, 1)),
              FolderCutColour(PlayListEditorForm_PLTitleBarHorizontalImage, 2));
}

TEST_F(Painting, PanelItemsAppearOnlyOnTheirOpenPanel)
{
    const int item = PlayListEditorForm_PLSelectNoneFilesButton;
    const StringIdentStructure& c = SkinControlTable[item];
    const QImage pl = Paint(swPlaylist);
    QImage panel(SkinControlTable[PlayListEditorForm_PLPanel3].Width,
                 SkinControlTable[PlayListEditorForm_PLPanel3].Height, QImage::Format_RGB32);
    panel.fill(Qt::black);
    SkinControlTable[item].MouseState = meMouseDown;
    {
        QPainter painter(&panel);
        PaintOpenPanel(Settings(), PlayListEditorForm_PLPanel3, painter);
    }
    EXPECT_EQ(At(panel, QPoint(c.Left + 1, c.Top + 1)), FolderCutColour(item, 1));
    for (int y = 0; y < pl.height(); ++y)
        for (int x = 0; x < pl.width(); ++x)
            ASSERT_NE(At(pl, QPoint(x, y)), FolderCutColour(item, 0)) << x << "," << y;
}

TEST_F(Painting, EffectsDrawTheirDataFromTheColourRamps)
{
    const StringIdentStructure& canvas = SkinControlTable[EqualizerForm_EQGraphicsEffectsCanvas];
    const int bottom = canvas.Top + canvas.Height - 1;
    const auto& ramps = EffectColourRamps.Ramps;
    VisualEffectData = {};
    for (int i = 0; i < 128; ++i)
        VisualEffectData.Spectrum128Bars[size_t(i)] = i < 64 ? 100 : 0;
    eqEffect = veMORVEXFFT128BandBarsEffect;
    QImage eq = Paint(swEqualizer);
    EXPECT_EQ(SkinControlTable[EqualizerForm_EQGraphicsEffectsCanvas].MouseState, meMouseDown);
    EXPECT_EQ(At(eq, QPoint(canvas.Left, bottom)), ramps[0][0] | 0xFF000000);
    EXPECT_EQ(At(eq, QPoint(canvas.Left, canvas.Top)), ramps[0][size_t(canvas.Height - 1)] | 0xFF000000);
    // A zero bar is its bottom pixel only; above it the Pressed1 background shows.
    const int right = canvas.Left + canvas.Width - 1;
    EXPECT_EQ(At(eq, QPoint(right, bottom)), ramps[0][0] | 0xFF000000);
    EXPECT_EQ(At(eq, QPoint(right, bottom - 1)), FolderCutColour(EqualizerForm_EQGraphicsEffectsCanvas, 1));

    // The oscilloscope: one dot per column from the second ramp.
    VisualEffectData.OscilloscopeMono.fill(50);
    eqEffect = veMORVEXOscilloscopeEffect;
    eq = Paint(swEqualizer);
    const int n = (canvas.Height - 1) / 2;
    EXPECT_EQ(At(eq, QPoint(canvas.Left + 3, bottom - n)), ramps[1][size_t(n)] | 0xFF000000);
    EXPECT_EQ(At(eq, QPoint(canvas.Left + 3, bottom)), FolderCutColour(EqualizerForm_EQGraphicsEffectsCanvas, 1));

    // Ten bars: bar i is the strip frame its value picks (vertical strip: frames side by side).
    const StringIdentStructure& bar = SkinControlTable[EqualizerForm_EQFFT10VisualEffects];
    for (int i = 0; i < 10; ++i)
        VisualEffectData.Spectrum10Bars[size_t(i)] = i * 11;
    eqEffect = veMORVEXFFT10BandBarsEffect;
    eq = Paint(swEqualizer);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(At(eq, QPoint(canvas.Left + i * (bar.Left + bar.Width) + bar.Left + 1, canvas.Top + bar.Top + 1)),
                  FolderCutColour(EqualizerForm_EQFFT10VisualEffects, SliderFrameOfValue(i * 11, bar.Frames)))
            << i;

    // The diagram: the ten band values as a red polyline over the NOTActive background.
    for (int i = 0; i < 10; ++i)
        SkinControlTable[EqualizerForm_EQBand1Image + 2 * i].Value = 100;
    eqEffect = veMORVEXDiagramPreAmpLine;
    eq = Paint(swEqualizer);
    EXPECT_EQ(At(eq, QPoint(canvas.Left + canvas.Width / 2, canvas.Top)), qRgb(255, 0, 0));
    EXPECT_EQ(SkinControlTable[EqualizerForm_EQGraphicsEffectsCanvas].MouseState, meMouseNOTClicked);

    // No effect leaves the canvas as the background painted it.
    eqEffect = veNoneVisualEffect;
    eq = Paint(swEqualizer);
    const QPoint inside(canvas.Left + 2, canvas.Top + 2);
    EXPECT_EQ(At(eq, inside), At(SkinBitmap(SkinPicture::Equalizer_BackgroundImageNOTActive), inside));
}

TEST_F(Painting, StereoEffectsStepEachHalfByItsOwnWidth)
{
    SkinControlTable[EqualizerForm_EQGraphicsRightCanvas].Width = 40;
    VisualEffectData = {};
    for (int i = 0; i < 64; ++i)
        VisualEffectData.SpectrumStereo64Bars[size_t(i)] = {i < 32 ? 100 : 0, i < 32 ? 0 : 100};
    eqEffect = veMORVEXFFTStereo64BandBarsEffect;
    const QImage eq = Paint(swEqualizer);
    const StringIdentStructure& canvas = SkinControlTable[EqualizerForm_EQGraphicsEffectsCanvas];
    const StringIdentStructure& right = SkinControlTable[EqualizerForm_EQGraphicsRightCanvas];
    const int top = canvas.Top + 1;
    const QRgb lit = EffectColourRamps.Ramps[0][size_t(canvas.Height - 2)] | 0xFF000000;
    EXPECT_EQ(At(eq, QPoint(canvas.Left + 2, top)), lit);                            // left, low index: 100
    EXPECT_NE(At(eq, QPoint(canvas.Left + 78, top)), lit);                           // left, high index: 0
    EXPECT_NE(At(eq, QPoint(canvas.Left + right.Left + 2, top)), lit);               // right, low index: 0
    EXPECT_EQ(At(eq, QPoint(canvas.Left + right.Left + right.Width - 1, top)), lit); // right, high index
    EXPECT_EQ(SkinControlTable[EqualizerForm_EQGraphicsEffectsCanvas].MouseState, meMouseUp);
}

TEST_F(Painting, MetersAreLitByTheirSwitch)
{
    SkinControlTable[EqualizerForm_EQLeftVolLevelCanvas].Value = 100;
    const StringIdentStructure& m = SkinControlTable[EqualizerForm_EQLeftVolLevelCanvas];
    const QPoint p(m.Left + m.Width / 2, m.Top + m.Height / 2);
    // Both meters read one strip from its origin; the fixture drew the right meter's cuts last.
    EXPECT_EQ(At(Paint(swEqualizer), p), FolderCutColour(EqualizerForm_EQRightVolLevelCanvas, m.Frames));
    SkinControlTable[EqualizerForm_EQLeftVolLevelCanvas].ToggleState = meMouseNOTClicked;
    EXPECT_EQ(At(Paint(swEqualizer), p), FolderCutColour(EqualizerForm_EQLeftVolLevelCanvas, 0));
}

// The equalizer timer repaints a meter only when its look changes: every level of one look
// must paint the same pixels, lit or dark, whatever number of frames the skin's strip has.
TEST_F(Painting, LevelsOfOneMeterLookPaintTheSamePixels)
{
    const auto meterPixels = [&](int meter) {
        const SkinRect r = ControlWindowRect(LiveSkinLayout(), meter);
        return Paint(swEqualizer).copy(r.x, r.y, r.width, r.height);
    };
    struct Case {
        SkinControlMouseEvents toggle;
        int frames; // 0: the layout's own
    };
    for (const Case c :
         {Case{meMouseClicked, 0}, Case{meMouseClicked, 3}, Case{meMouseClicked, 101}, Case{meMouseNOTClicked, 0}}) {
        for (const int meter : {EqualizerForm_EQLeftVolLevelCanvas, EqualizerForm_EQRightVolLevelCanvas}) {
            SCOPED_TRACE(testing::Message()
                         << "meter " << meter << " toggle " << int(c.toggle) << " frames " << c.frames);
            SkinControlTable[EqualizerForm_EQLeftVolLevelCanvas].ToggleState = c.toggle;
            if (c.frames > 0)
                SkinControlTable[meter].Frames = c.frames;
            std::map<int, QImage> byLook;
            for (int value = 0; value <= 100; ++value) {
                SkinControlTable[meter].Value = value;
                const QImage pixels = meterPixels(meter);
                const auto [first, added] = byLook.try_emplace(LevelMeterLook(meter, value), pixels);
                EXPECT_TRUE(added || first->second == pixels) << "level " << value;
            }
        }
    }
}

// Skins with extreme values: nothing is read outside a picture, an array or a ramp.
TEST_F(Painting, ExtremeSkinValuesPaintWithoutReadingOutside)
{
    auto& t = SkinControlTable;
    SkinParametersRecord& p = SkinParameters;
    p.DeckForm_SongArtistWindowMaxChars = INT32_MAX;
    p.DeckForm_SongCurrectPlayingTimeWindowMaxChars = INT32_MAX;
    p.SongArtistWindowDrawingMode = dmFontTRANSPARENTDrawing;
    t[DeckForm_SongArtistWindow].Text = QString(5000, QLatin1Char('x'));
    t[DeckForm_SongCurrectPlayingTimeWindow].Text = QString(5000, QLatin1Char('8'));
    t[EqualizerForm_EQGraphicsEffectsCanvas].Width = 2000; // wider than any data array
    t[EqualizerForm_EQGraphicsEffectsCanvas].Height = 700; // taller than the ramps
    t[EqualizerForm_EQGraphicsLeftCanvas].Height = 900;
    t[EqualizerForm_EQFFT10VisualEffects].Frames = 100000;
    t[EqualizerForm_EQFFT128VisualEffects].Width = 0;
    t[DeckForm_VolumeImage].Frames = 0;
    t[DeckForm_PosBarImage].Width = 0;
    t[DeckForm_PosBarImage].PosX = INT32_MIN / 2;
    t[DeckForm_BalanceImage].Frames = INT32_MAX / 4;
    t[DeckForm_PlayPauseStateImage].MouseState = meMouseDblClick;
    t[PlayListEditorForm_PLTitleBarHorizontalImage].Width = 0;
    t[PlayListEditorForm_PLVerticalRightImage].Height = 0;
    t[PlayListEditorForm_PLBottomExtraImage1].Width = 0;
    t[VisualsScreenForm_VisExVerticalLeftImage].Height = 0;
    VisualEffectData.Spectrum128Bars.fill(1000);
    VisualEffectData.Spectrum10Bars.fill(-50);
    for (int effect = veNoneVisualEffect; effect <= veSONIQUEVisualEffect; ++effect) {
        eqEffect = deckEffect = effect;
        for (SkinWindowIndex w : {swDeck, swEqualizer, swPlaylist, swVisualsScreen, swDatabase, swFullScreen}) {
            Paint(w);
            Paint(w, QSize(1, 1)); // a one-pixel window
        }
    }
    for (bool masked : {false, true}) {
        p.MORVEXSkin_UseMaskedSliderControls = masked;
        SkinBitmap(SkinPicture::Deck_PositionBarMask) = QImage(3, 3, QImage::Format_RGB32);
        SkinBitmap(SkinPicture::Deck_PositionBarMask).fill(Qt::gray);
        t[DeckForm_PosBarImage].Width = 500;
        Paint(swDeck);
    }
    EXPECT_EQ(t[PlayListEditorForm_PLScrollImage].Height, 0); // a track over a side of height 0
    SkinLoaded = false;
    QImage none(8, 8, QImage::Format_RGB32);
    none.fill(Qt::black);
    QPainter painter(&none);
    PaintSkinForm(LiveSkinPaintSettings(), FormControlSets[swDeck], painter, none.size());
    EXPECT_EQ(none.pixel(3, 3), qRgb(0, 0, 0)); // nothing while no skin is loaded
}

TEST_F(Painting, ReadOutTextsOfTheSliders)
{
    SliderValueTexts[svtPitch] = "Pitch: +2";
    SliderValueTexts[svtFirstEQBand + 9] = "16 kHz: +3 dB";
    struct Case {
        int id;
        int value;
        const char* text;
    } cases[] = {
        {DeckForm_PitchButton, 5, "Pitch: +2"},
        {DeckForm_PosBarImage, 35, "35%"},
        {EqualizerForm_EQBand10Image, 1, "16 kHz: +3 dB"},
        {EqualizerForm_EQBand10Button, 1, "16 kHz: +3 dB"},
        {PlayListEditorForm_PLScrollImage, 40, "PL File: 40%"},
        {CDDatabaseForm_DBScrollButton, 7, "DB File: 7%"},
        {DeckForm_PlayButton, 7, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetControlValueText(c.id, c.value), QString::fromUtf8(c.text)) << c.id;
    EXPECT_EQ(SliderValueTexts[svtPosition], "35%");
}

} // namespace
} // namespace morvex
