// Review pictures: every window of the built-in skin painted by the program's own skin painter
// from the generated pictures, at rest and in use, so the look can be judged without running the
// player and the pictures show exactly what the program shows.
#include "tools/skin_generator/preview.h"

#include "core/settings_records.h"
#include "core/slider_value_texts.h"
#include "skin/skin_bitmaps.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_sets.h"
#include "skin/skin_control_table.h"
#include "skin/skin_loader.h"
#include "skin/skin_painter.h"
#include "skin/skin_parameters.h"
#include "skin/skin_slider_values.h"
#include "skin/skin_text_settings.h"
#include "skin/visual_effect_data.h"

#include <QPainter>
#include <cmath>

namespace morvex::skinart {
namespace {

using P = SkinPicture;

// The built-in skin as the loader leaves it: the default table, the parameters' defaults, the
// pictures just drawn.
void PutSkinOnTable(Artwork& art)
{
    // This is called again at the start of each window picture below; here it comes before the
    // form and panel control sets are built.
    FillDefaultSkinControls();
    BuildFormControlSets();
    BuildPanelControlSets();
    // Defaults and fields are walked by the same index, so the two lists must stay in the same
    // order. Each default is text; the field type of the visited member pointer decides whether
    // the text is stored as it is or as its toInt() value cast to the field, and text that is not
    // a number gives 0.
    for (size_t i = 0; i < SkinParameterDefaults.size(); ++i) {
        const QString value = QString::fromLatin1(SkinParameterDefaults[i].defaultValue);
        std::visit(
            [&](auto member) {
                using Field = std::remove_reference_t<decltype(SkinParameters.*member)>;
                if constexpr (std::is_same_v<Field, QString>)
                    SkinParameters.*member = value;
                else
                    SkinParameters.*member = static_cast<Field>(value.toInt());
            },
            SkinParameterFields[i].member);
    }
    // Slider-mask entries are skipped, as in the files main writes; every other picture is handed
    // over as the artwork drew it.
    for (const SkinPictureInfo& info : SkinPictures)
        if (!info.sliderMask)
            SkinBitmap(info.picture) = art[info.picture].Image();
    // The colour ramps and paint pictures are prepared last, once the parameters and bitmaps are
    // in place.
    BuildEffectColourRamps();
    PrepareSkinPaintPictures();
}

DeckTextSettingsRecord BuiltInDeckText()
{
    DeckTextSettingsRecord text;
    text.BitmapFontEnabled = true;
    return text;
}

SkinPaintSettings Settings(int deckEffect, int eqEffect)
{
    // The record is static so the pointer put into the settings stays valid after the call
    // returns; it is built once, on first use.
    static const DeckTextSettingsRecord text = BuiltInDeckText();
    return {true, &text, deckEffect, eqEffect};
}

QImage PaintWindow(SkinWindowIndex window, QSize size, const SkinPaintSettings& settings)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(0xFF181818); // the resizable windows' inner area, as their lists show it
    QPainter painter(&image);
    // The colours a window puts on its canvas for its system-font text windows.
    painter.setBackground(QColor(0x18, 0x18, 0x18));
    painter.setPen(QColor(0x9F, 0xB6, 0x42));
    // The window's form control set is painted onto the image at the given size, using the
    // painter's background and pen set above.
    PaintSkinForm(settings, FormControlSets[window], painter, size);
    return image;
}

void SetSlider(int track, int value)
{
    SetSliderValue(track, value);
}

// Deterministic effect data: smooth hills that the bars and the scopes show.
void FillEffectData()
{
    // Worked values: Spectrum10Bars runs 90, 88, 86, 66 and so on down to 18 at bar 9, and
    // Spectrum128Bars ends at 95-69-8 = 18. The sine and cosine scopes stay within 10..90 and
    // 15..85 around 50.
    VisualEffectDataRecord& d = VisualEffectData;
    for (int i = 0; i < 10; ++i)
        d.Spectrum10Bars[size_t(i)] = 90 - i * 8 + (i % 3) * 6;
    for (int i = 0; i < 128; ++i)
        d.Spectrum128Bars[size_t(i)] = std::max(0, 95 - i * 70 / 128 - (i % 5) * 4);
    for (int i = 0; i < 64; ++i)
        d.SpectrumStereo64Bars[size_t(i)] = {std::max(0, 90 - i), std::max(0, 80 - i + (i % 4) * 5)};
    for (int i = 0; i < 512; ++i)
        d.OscilloscopeMono[size_t(i)] = 50 + int(std::lround(40 * std::sin(i * 0.05)));
    for (int i = 0; i < 256; ++i)
        d.OscilloscopeStereo[size_t(i)] = {50 + int(std::lround(40 * std::sin(i * 0.09))),
                                           50 + int(std::lround(35 * std::cos(i * 0.07)))};
}

QImage Deck(bool active)
{
    // Every window picture starts from the default table before it sets its own states and values.
    FillDefaultSkinControls();
    for (auto [track, value] : {std::pair{DeckForm_VolumeImage, 78},
                                {DeckForm_BalanceImage, 50},
                                {DeckForm_PitchImage, 50},
                                {DeckForm_PosBarImage, 0}})
        SetSlider(track, value);
    SetControlText(DeckForm_SongCurrectPlayingTimeWindow, QStringLiteral("00:00"));
    SetControlText(DeckForm_SongTotalTimeWindow, QStringLiteral("00:00"));
    SetControlText(DeckForm_KbpsTextWindow, QStringLiteral("000"));
    SetControlText(DeckForm_KHzTextWindow, QStringLiteral("44100"));
    SetControlText(DeckForm_PlayerStatusWindow, QStringLiteral("Stopped"));
    SetControlText(DeckForm_SongArtistWindow, SkinWelcomeText());
    SetControlText(DeckForm_SongTitleWindow, SkinWelcomeText());
    // The play/pause state image is not clicked at rest and held down in the active picture.
    SkinControlTable[DeckForm_PlayPauseStateImage].MouseState = meMouseNOTClicked;
    // The resting deck shows the SONIQUE effect and the active one the 128-band bars. The deck
    // effect goes in the settings' first effect slot, and the equalizer slot stays none.
    int effect = veSONIQUEVisualEffect;
    if (active) {
        SkinControlTable[DeckForm_TitleBarImage].MouseState = meMouseClicked;
        SkinControlTable[DeckForm_PlayButton].MouseState = meMouseDown;
        SetControlChecked(DeckForm_EQButton, true);
        SetControlChecked(DeckForm_PLButton, true);
        SetControlChecked(DeckForm_RepeatButton, true);
        SkinControlTable[DeckForm_ShuffleButton].MouseState = meMouseDown;
        SkinControlTable[DeckForm_StereoButton].MouseState = meMouseClicked;
        SkinControlTable[DeckForm_MP3Button].MouseState = meMouseClicked;
        SkinControlTable[DeckForm_PlayPauseStateImage].MouseState = meMouseDown;
        SetSlider(DeckForm_PosBarImage, 35);
        SetSlider(DeckForm_VolumeImage, 64);
        SkinControlTable[DeckForm_BalanceImage].MouseState = meMouseDown; // being dragged
        SetSlider(DeckForm_BalanceImage, 30);
        SliderValueTexts[svtBalance] = QStringLiteral("Balance: 40% Left");
        SetControlText(DeckForm_SongCurrectPlayingTimeWindow, QStringLiteral("03:25"));
        SetControlText(DeckForm_SongTotalTimeWindow, QStringLiteral("07:41"));
        SetControlText(DeckForm_KbpsTextWindow, QStringLiteral("320"));
        SetControlText(DeckForm_PlayerStatusWindow, QStringLiteral("Playing"));
        SetControlText(DeckForm_SongTitleWindow, QStringLiteral("Night Train {Live} #2"));
        effect = veMORVEXFFT128BandBarsEffect;
    }
    const QSize size(SkinControlTable[DeckForm_MainImage].Width, SkinControlTable[DeckForm_MainImage].Height);
    return PaintWindow(swDeck, size, Settings(effect, veNoneVisualEffect));
}

QImage Equalizer(bool active)
{
    FillDefaultSkinControls();
    // Thirteen sliders sit two control ids apart, starting at EQTempoImage. At rest all are 50;
    // when active, the first three stay at 50 and the rest take bands in order, so i = 3 sets
    // EQTempoImage+6 to 72 and i = 12 sets EQTempoImage+24 to 70.
    static const int bands[10] = {72, 66, 58, 50, 44, 40, 47, 55, 63, 70};
    for (int i = 0; i < 13; ++i)
        SetSlider(EqualizerForm_EQTempoImage + 2 * i, active && i >= 3 ? bands[i - 3] : 50);
    // Both level meters read 0 at rest, and 85 and 70 when active.
    SetControlValue(EqualizerForm_EQLeftVolLevelCanvas, 0);
    SetControlValue(EqualizerForm_EQRightVolLevelCanvas, 0);
    int effect = veMORVEXDiagramPreAmpLine;
    if (active) {
        SkinControlTable[EqualizerForm_EQTitleBarImage].MouseState = meMouseClicked;
        SetControlChecked(EqualizerForm_EQOnButton, true);
        SkinControlTable[EqualizerForm_EQPresetsButton].MouseState = meMouseDown;
        SkinControlTable[EqualizerForm_EQBand5Image].MouseState = meMouseDown;
        SetControlValue(EqualizerForm_EQLeftVolLevelCanvas, 85);
        SetControlValue(EqualizerForm_EQRightVolLevelCanvas, 70);
        effect = veMORVEXFFT10BandBarsEffect;
    }
    const QSize size(SkinControlTable[EqualizerForm_EQMainImage].Width,
                     SkinControlTable[EqualizerForm_EQMainImage].Height);
    // The equalizer's effect goes in the second slot, and the deck's slot stays none.
    return PaintWindow(swEqualizer, size, Settings(veNoneVisualEffect, effect));
}

// A resizable window at its smallest, or grown by whole steps with its title lit (and, for the
// playlist, its first button panel open over the menu button).
QImage Resizable(SkinWindowIndex window, bool active)
{
    FillDefaultSkinControls();
    const int root = SkinWindowRoots[size_t(window)];
    ResizableFramePieces p{};
    // p is value-initialised, so its members start at zero before ResizableFramePiecesOf fills in
    // the root's frame pieces; bx, vl and tm are read from it below.
    ResizableFramePiecesOf(root, p);
    const StringIdentStructure& r = SkinControlTable[root];
    QSize size(r.Width, r.Height);
    if (active) {
        // Growing by five widths of the bottom middle piece and four heights of the left side
        // piece keeps the window on whole repeats of its pieces.
        size += QSize(5 * SkinControlTable[p.bx].Width, 4 * SkinControlTable[p.vl].Height);
        SkinControlTable[p.tm].MouseState = meMouseClicked;
    }
    // The frame stretches the scroll track when it paints; the knob is placed after that.
    QImage image = PaintWindow(window, size, Settings(veNoneVisualEffect, veNoneVisualEffect));
    // Only windows with a scroll track are painted a second time, with the knob at 100 at rest or
    // 70 when grown; the second painting replaces the first.
    if (p.scrollTrack != Form_NullControl) {
        SetSlider(p.scrollTrack, active ? 70 : 100);
        image = PaintWindow(window, size, Settings(veNoneVisualEffect, veNoneVisualEffect));
    }
    // The playlist is painted a third time with its menu button and PLAddDirButton held down. The
    // panel is then drawn over it, shifted to the button's rectangle plus the panel's own Left and
    // Top.
    if (active && window == swPlaylist) {
        // The open panel, placed over its menu button as the window places it.
        SkinControlTable[PlayListEditorForm_PLMenu1Buttons].MouseState = meMouseDown;
        SkinControlTable[PlayListEditorForm_PLAddDirButton].MouseState = meMouseDown;
        image = PaintWindow(window, size, Settings(veNoneVisualEffect, veNoneVisualEffect));
        const SkinRect button = ControlWindowRect(LiveSkinLayout(), PlayListEditorForm_PLMenu1Buttons);
        const StringIdentStructure& panel = SkinControlTable[PlayListEditorForm_PLPanel1];
        QPainter painter(&image);
        painter.translate(button.x + panel.Left, button.y + panel.Top);
        PaintOpenPanel(Settings(veNoneVisualEffect, veNoneVisualEffect), PlayListEditorForm_PLPanel1, painter);
    }
    return image;
}

QImage FullScreen(bool active)
{
    FillDefaultSkinControls();
    SetSlider(FullScreenForm_FSPosBarImage, active ? 40 : 0);
    if (active) {
        SkinControlTable[FullScreenForm_FSTitleBarImage].MouseState = meMouseClicked;
        SkinControlTable[FullScreenForm_FSPlayButton].MouseState = meMouseDown;
        SkinControlTable[FullScreenForm_FSPosBarImage].MouseState = meMouseDown;
    }
    const QSize size(SkinControlTable[FullScreenForm_FSMainImage].Width,
                     SkinControlTable[FullScreenForm_FSMainImage].Height);
    return PaintWindow(swFullScreen, size, Settings(veNoneVisualEffect, veNoneVisualEffect));
}

// Pictures one under the other with a gap, enlarged for review.
QImage Stack(const std::vector<QImage>& images, int scale)
{
    // Each picture adds its height and an 8-pixel gap, and the sheet has 8-pixel margins: pictures
    // of 100x20 and 120x30 give a 136x74 sheet, or 272x148 at scale 2.
    int w = 0, h = 0;
    for (const QImage& i : images) {
        w = std::max(w, i.width());
        h += i.height() + 8;
    }
    QImage out(w + 16, h + 8, QImage::Format_RGB32);
    out.fill(0xFF5A5D62);
    QPainter painter(&out);
    int y = 8;
    for (const QImage& i : images) {
        painter.drawImage(8, y, i);
        y += i.height() + 8;
    }
    painter.end();
    // Fast transformation copies pixels without smoothing, so each pixel becomes a sharp block of
    // scale by scale pixels.
    return out.scaled(out.width() * scale, out.height() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

bool WritePreviews(Artwork& art, const QString& folder)
{
    // The skin is put on the table, marked loaded and given effect data before any window is
    // painted. The entries of outs are then built in the order listed, and each painter changes
    // the shared control table.
    PutSkinOnTable(art);
    SkinLoaded = true;
    FillEffectData();
    struct Out {
        const char* name;
        QImage image;
    };
    const Out outs[] = {
        {"preview_main_window.png", Stack({Deck(false), Deck(true)}, 2)},
        {"preview_equalizer.png", Stack({Equalizer(false), Equalizer(true)}, 2)},
        {"preview_playlist.png", Stack({Resizable(swPlaylist, false), Resizable(swPlaylist, true)}, 2)},
        {"preview_visuals_screen.png", Stack({Resizable(swVisualsScreen, false), Resizable(swVisualsScreen, true)}, 2)},
        {"preview_media_library.png", Stack({Resizable(swDatabase, false), Resizable(swDatabase, true)}, 2)},
        {"preview_full_screen_bar.png", Stack({FullScreen(false), FullScreen(true)}, 2)},
        // The pictures the windows are cut from, as they are stored.
        {"pictures_fonts_and_strips.png",
         Stack({art[P::Deck_FontSmall].Image(), art[P::Deck_Numbers].Image(), art[P::Deck_PlayerState].Image(),
                art[P::Equalizer_FFTVisuals].Image()},
               3)},
        {"pictures_sheets.png",
         Stack({art[P::Playlist_BackgroundImage].Image(), art[P::VisualsScreen_BackgroundImage].Image(),
                art[P::DB_BackgroundImage].Image()},
               2)},
        {"pictures_slider_strips.png",
         Stack({art[P::Deck_VolumeBar].Image(), art[P::Equalizer_BandBar].Image(),
                art[P::Equalizer_VolLevelVisuals].Image(), art[P::FullScreen_PositionBar].Image()},
               2)},
    };
    bool ok = true;
    // Using &= keeps saving the remaining pictures after a failure, and the function returns false
    // if any save failed.
    for (const Out& o : outs)
        ok &= o.image.save(folder + QLatin1Char('/') + QLatin1String(o.name), "PNG");
    return ok;
}

} // namespace morvex::skinart
