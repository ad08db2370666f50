// PaintSkinForm's dispatch by kind, the open panel, and the source frame of each control.
#include "skin/skin_painter.h"

#include "skin/skin_bitmap_copy.h"
#include "skin/skin_bitmaps.h"
#include "skin/skin_control_table.h"
#include "skin/skin_paint_families.h"
#include "skin/skin_parameters.h"
#include "skin/skin_picture_cuts.h"

#include <QPainter>
#include <algorithm>
#include <array>

namespace morvex {
namespace {

using P = SkinPicture;

// Shorthand for SkinBitmap, so the sheet table and the frame switch below can name pictures by
// their SkinPicture value.
const QImage& Picture(P p)
{
    return SkinBitmap(p);
}

// The window pictures of the fixed windows in a state: main window, equalizer, full-screen bar.
const QImage& StatePicture(int id, BitmapPurposeStates state)
{
    // Chooses the window by id range, so each window's ids must stay contiguous. Any id outside
    // both ranges gets the main window's picture, including the ids of the resizable windows,
    // whose own frames never use it.
    if (id >= EqualizerForm_EQMainImage && id <= EqualizerForm_EQFFT128VisualEffects)
        return EqualizerStateBitmap(state);
    if (id >= FullScreenForm_FSMainImage && id <= FullScreenForm_FSPosBarImage)
        return FullScreenStateBitmap(state);
    return DeckStateBitmap(state);
}

// How a whole-window picture's state follows the mouse: by press, by toggle, or by the canvas
// state of the control.
BitmapPurposeStates ByPress(SkinControlMouseEvents mouse)
{
    // Down or clicked shows the active picture. Up, not clicked and any other state show the
    // inactive one.
    return mouse == meMouseDown || mouse == meMouseClicked ? bpActiveBitmap : bpNOTActiveBitmap;
}

BitmapPurposeStates ByToggle(SkinControlMouseEvents mouse, SkinControlMouseEvents toggle)
{
    // While held, the pressed picture depends on the toggle: Pressed1 when it is off, Pressed2
    // when it is on. After release, the toggle alone picks active or inactive. For example,
    // pressing a button that is already on shows Pressed2, and releasing it shows the active
    // picture.
    switch (mouse) {
    case meMouseDown: return toggle == meMouseNOTClicked ? bpPressed1Bitmap : bpPressed2Bitmap;
    case meMouseUp: return toggle == meMouseNOTClicked ? bpNOTActiveBitmap : bpActiveBitmap;
    case meMouseClicked: return bpActiveBitmap;
    default: return bpNOTActiveBitmap;
    }
}

BitmapPurposeStates ByCanvasState(SkinControlMouseEvents mouse)
{
    // Each of the four mouse states has its own picture, and any other value falls back to the
    // inactive one.
    switch (mouse) {
    case meMouseDown: return bpPressed1Bitmap;
    case meMouseUp: return bpPressed2Bitmap;
    case meMouseClicked: return bpActiveBitmap;
    default: return bpNOTActiveBitmap;
    }
}

// An inclusive id range, root to last, whose pieces are all cut from one sprite-sheet picture.
struct Sheet {
    int root;
    int last;
    P picture;
};
// SelectControlFrame tests these ranges in order before its own switch, so any id inside a range
// never reaches the fixed-window rules.
constexpr Sheet Sheets[] = {
    {PlayListEditorForm_PLMainImage, PlayListEditorForm_PLTextWindow2, P::Playlist_BackgroundImage},
    {VisualsScreenForm_VisExMainImage, VisualsScreenForm_VisExTextWindow, P::VisualsScreen_BackgroundImage},
    {CDDatabaseForm_DBMainImage, CDDatabaseForm_DBTextWindow, P::DB_BackgroundImage},
};

// A sprite-sheet piece: the title pieces by their row (TM's state), buttons and panel items by
// press, everything else its one place.
SkinFrame SheetFrame(const Sheet& sheet, int id)
{
    const SkinLayout layout = LiveSkinLayout();
    ResizableFramePieces p{};
    ResizableFramePiecesOf(sheet.root, p);
    int variant = 0;
    // All four title pieces follow TM's mouse state, so the whole title bar changes row together.
    if (id == p.tl || id == p.tm || id == p.th || id == p.tr) {
        const SkinControlMouseEvents title = SkinControlTable[p.tm].MouseState;
        // Row 0 when not clicked, row 1 when clicked, and row 2 for down, up or any other state.
        variant = title == meMouseNOTClicked ? 0 : title == meMouseClicked ? 1 : 2;
    } else if (layout.Kind(id) == MORVEXSkinAppButtonControl || layout.Kind(id) == MORVEXSkinButtonControl
               || layout.Kind(id) == MORVEXSkinResizableFormButtonOfControl) {
        // Sheet buttons use their second variant while down or clicked.
        variant = ByPress(SkinControlTable[id].MouseState) == bpActiveBitmap ? 1 : 0;
    }
    // The background and the scroll knobs (drawn by their tracks) take their own Left/Top.
    if (id == sheet.root || layout.Kind(id) == MORVEXSkinSliderButtonControl)
        return {&Picture(sheet.picture), layout.Left(id), layout.Top(id)};
    // When the sheet has no cut for this id and variant, the piece is read from the picture's
    // origin.
    const std::optional<SkinCut> cut = FindSkinControlCut(layout, id, sheet.picture, variant);
    return cut ? SkinFrame{&Picture(sheet.picture), cut->x, cut->y} : SkinFrame{&Picture(sheet.picture), 0, 0};
}

// What a control covers when painted, in window coordinates: its window rectangle, its own
// rectangle (several painters draw at their own Left/Top) and for sliders the knob's reach.
QRect PaintArea(int id, QSize client)
{
    const StringIdentStructure& c = SkinControlTable[id];
    const SkinRect w = ControlWindowRect(LiveSkinLayout(), id);
    // Uniting both rectangles covers painters that draw at the window rectangle and those that
    // draw at Left/Top.
    QRect area = QRect(w.x, w.y, w.width, w.height).united(QRect(c.Left, c.Top, c.Width, c.Height));
    switch (c.Kind) {
    // The frame is tiled to the full client size, so any dirty rectangle touches it.
    case MORVEXSkinMainImageResizableControl: return QRect(QPoint(0, 0), client);
    case MORVEXSkinSliderControl: return area.united(SliderPaintArea(id));
    case MORVEXSkinDigitalDisplayNumbersControl:
        // Right-aligned texts longer than the window run on to its right.
        return area.united(QRect(c.Left, c.Top, client.width() - c.Left, c.Height));
    case MORVEXSkinDigitalDisplayEffects:
        // The left meter's area also takes in the right meter's rectangle. A dirty region over the
        // right meter therefore repaints the left control too.
        if (id == EqualizerForm_EQLeftVolLevelCanvas) {
            const StringIdentStructure& right = SkinControlTable[EqualizerForm_EQRightVolLevelCanvas];
            area = area.united(QRect(right.Left, right.Top, right.Width, right.Height));
        }
        return area;
    default: return area;
    }
}

void PaintControl(const SkinPaintSettings& settings, int id, QPainter& canvas, QSize client)
{
    // Dispatch is by Kind, but text and number windows are further split by id, because the id
    // decides between the bitmap fonts and the system font.
    switch (SkinControlTable[id].Kind) {
    case MORVEXSkinMainImageControl: return PaintMainImage(id, canvas);
    case MORVEXSkinMainImageResizableControl: return PaintResizableFrame(id, canvas, client.width(), client.height());
    case MORVEXSkinTitleBarControl:
    case MORVEXSkinAppButtonControl:
    case MORVEXSkinButtonControl:
    case MORVEXSkinButtonToggleControl:
    case MORVEXSkinDigitalDisplayGlyphControl:
    case MORVEXSkinResizableFormButtonOfControl: return PaintPlainControl(id, canvas);
    case MORVEXSkinSliderControl: return PaintSliderTrack(id, canvas);
    case MORVEXSkinDigitalDisplayGlyphPlayerStateControl: return PaintPlayStateGlyph(id, canvas);
    case MORVEXSkinDigitalDisplayTextControl:
        if (id >= DeckForm_KbpsTextWindow && id <= DeckForm_SongTitleWindow)
            return PaintBitmapTextWindow(settings, id, canvas, client);
        if (id == PlayListEditorForm_PLTextWindow1 || id == PlayListEditorForm_PLTextWindow2
            || id == VisualsScreenForm_VisExTextWindow || id == CDDatabaseForm_DBTextWindow)
            return PaintSystemTextWindow(id, canvas);
        // Text controls outside both id lists are left unpainted.
        return;
    case MORVEXSkinDigitalDisplayNumbersControl:
        if (id == DeckForm_SongCurrectPlayingTimeWindow || id == DeckForm_SongTotalTimeWindow)
            return PaintBitmapTextWindow(settings, id, canvas, client);
        // Number controls other than the two time windows draw nothing.
        return;
    case MORVEXSkinDigitalDisplayEffects: return PaintEffectControl(settings, id, canvas);
    default:
        // Border pieces (drawn by their frame), knobs (by their track), companions, assistants,
        // panels (PaintOpenPanel), markers and the empty control draw nothing of their own.
        return;
    }
}

} // namespace

QImage& PaintOverlay(PaintOverlaySlot slot, int width, int height)
{
    // One image is kept per slot and reused across paints.
    static std::array<QImage, static_cast<size_t>(PaintOverlaySlot::Count)> overlays;
    QImage& image = overlays[static_cast<size_t>(slot)];
    // Negative sizes are clamped to zero, which gives an empty image rather than a failed
    // allocation.
    width = std::max(width, 0);
    height = std::max(height, 0);
    // A new image is made only when the size changes. A slider repainted at a steady size reuses
    // its buffer.
    if (image.width() != width || image.height() != height)
        image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    // The image is cleared on every call, so pixels a painter skips stay transparent. A reference
    // from an earlier call to the same slot sees its contents wiped.
    image.fill(Qt::transparent);
    return image;
}

void PrepareSkinPaintPictures()
{
    const SkinParametersRecord& p = SkinParameters;
    // The pictures keyed here are those drawn with a transparent colour. The small and numbers
    // fonts are always keyed, and the volume and pitch bars only when the skin uses masked
    // sliders.
    PrepareKeyedSkinBitmap(Picture(P::Deck_FontSmall), p.MORVEXSkin_FontSmallTransparentColor);
    PrepareKeyedSkinBitmap(Picture(P::Deck_Numbers), p.MORVEXSkin_NumbersFontTransparentColor);
    if (p.MORVEXSkin_UseMaskedSliderControls) {
        PrepareKeyedSkinBitmap(Picture(P::Deck_VolumeBar), p.MORVEXSkin_Sliders_TransparentColor);
        PrepareKeyedSkinBitmap(Picture(P::Deck_PitchBar), p.MORVEXSkin_Sliders_TransparentColor);
    }
}

void PaintSkinForm(const SkinPaintSettings& Settings, const SkinControlIdSet& ControlSet, QPainter& Canvas,
                   QSize Client, const QRect& Dirty)
{
    // Before a skin is loaded, nothing is drawn.
    if (!Settings.skinLoaded)
        return;
    // Ids run from 1 through Form_NullControl inclusive, in ascending order. A higher id therefore
    // draws over a lower one that overlaps it, and id 0 is never visited.
    for (int id = 1; id <= Form_NullControl; ++id) {
        if (!ControlSet.test(static_cast<size_t>(id)))
            continue;
        // An invalid Dirty, such as a default QRect, paints every control in the set. Otherwise,
        // controls whose paint area misses it are skipped.
        if (Dirty.isValid() && !PaintArea(id, Client).intersects(Dirty))
            continue;
        PaintControl(Settings, id, Canvas, Client);
    }
}

void PaintOpenPanel(const SkinPaintSettings& Settings, int PanelId, QPainter& Canvas)
{
    if (!Settings.skinLoaded || SkinControlTable[PanelId].Kind != MORVEXSkinPanelControl)
        return;
    // Only playlist panels 1 to 5 have item sets. Their index is the offset from the first panel,
    // so PLPanel1 reads PanelControlSets[0].
    if (PanelId < PlayListEditorForm_PLPanel1 || PanelId > PlayListEditorForm_PLPanel5)
        return;
    const SkinControlIdSet& items = PanelControlSets[static_cast<size_t>(PanelId - PlayListEditorForm_PLPanel1)];
    // Items are drawn at their own Left/Top, in id order. These are the same controls
    // PaintPlainControl refuses to draw on the main form.
    for (int id = 1; id <= Form_NullControl; ++id) {
        const StringIdentStructure& c = SkinControlTable[id];
        if (!items.test(static_cast<size_t>(id)) || !c.Visible)
            continue;
        const SkinFrame f = SelectControlFrame(id);
        DrawSkinBitmapPart(Canvas, c.Left, c.Top, c.Width, c.Height, *f.picture, f.x, f.y);
    }
}

SkinFrame SelectControlFrame(int Id)
{
    const StringIdentStructure& c = SkinControlTable[Id];
    // The default source is the inactive state picture at the control's own Left/Top, so a control
    // copies the part of the window picture it sits on.
    const SkinFrame own{&StatePicture(Id, bpNOTActiveBitmap), c.Left, c.Top};
    for (const Sheet& sheet : Sheets)
        if (Id >= sheet.root && Id <= sheet.last)
            return SheetFrame(sheet, Id);

    switch (Id) {
    case DeckForm_TransmissionImage:
        // While held, the transmission image shows cell 4 of the player-state strip, with cells as
        // wide as the play/pause glyph. Otherwise it uses its own place in the window picture.
        if (c.MouseState == meMouseDown)
            return {&Picture(P::Deck_PlayerState), 4 * SkinControlTable[DeckForm_PlayPauseStateImage].Width, 0};
        return own;
    // One cell per mouse state: state 2 with a 9-pixel glyph reads from x = 18.
    case DeckForm_PlayPauseStateImage: return {&Picture(P::Deck_PlayerState), c.MouseState * c.Width, 0};
    case DeckForm_VolumeButton:
    case DeckForm_VolumeImage: return {&Picture(P::Deck_VolumeBar), 0, 0};
    case DeckForm_BalanceButton:
    case DeckForm_BalanceImage: return {&Picture(P::Deck_BalanceBar), 0, 0};
    case DeckForm_PitchButton:
    case DeckForm_PitchImage: return {&Picture(P::Deck_PitchBar), 0, 0};
    case DeckForm_PosBarButton:
    case DeckForm_PosBarImage: return {&Picture(P::Deck_PositionBar), 0, 0};
    case DeckForm_SongCurrectPlayingTimeWindow:
    case DeckForm_SongTotalTimeWindow:
    case DeckForm_NumbersFont: return {&Picture(P::Deck_Numbers), 0, 0};
    case DeckForm_GraphicsEffectsCanvas:
    case EqualizerForm_EQGraphicsEffectsCanvas:
    case EqualizerForm_EQGraphicsLeftCanvas:
    // Effect canvases take the window picture that matches their canvas state, at their own place.
    case EqualizerForm_EQGraphicsRightCanvas: return {&StatePicture(Id, ByCanvasState(c.MouseState)), c.Left, c.Top};
    case EqualizerForm_EQLeftVolLevelCanvas:
    case EqualizerForm_EQRightVolLevelCanvas:
        // The meter strip is read from its origin: the meters' places lie outside it.
        if (c.ToggleState == meMouseClicked)
            return {&Picture(P::Equalizer_VolLevelVisuals), 0, 0};
        return own;
    case EqualizerForm_EQDiagramPreAmpLine:
        // The pre-amp line sits one row below the 10-band strip's cells. A strip 40 pixels high
        // puts it at y = 41.
        return {&Picture(P::Equalizer_FFTVisuals), 0, SkinControlTable[EqualizerForm_EQFFT10VisualEffects].Height + 1};
    case EqualizerForm_EQFFT10VisualEffects:
    case EqualizerForm_EQFFT128VisualEffects: return {&Picture(P::Equalizer_FFTVisuals), 0, 0};
    case FullScreenForm_FSPosBarButton:
    case FullScreenForm_FSPosBarImage: return {&Picture(P::FullScreen_PositionBar), 0, 0};
    default: break;
    }
    // Each bitmap-font text window reads the small-font sheet from its origin, as the font control
    // does below.
    if (Id >= DeckForm_KbpsTextWindow && Id <= DeckForm_SongTitleWindow)
        return {&Picture(P::Deck_FontSmall), 0, 0};
    if (Id == DeckForm_FontSmall)
        return {&Picture(P::Deck_FontSmall), 0, 0};
    if (Id >= EqualizerForm_EQTempoButton && Id <= EqualizerForm_EQBand10Image)
        return {&Picture(P::Equalizer_BandBar), 0, 0};
    // Toggle buttons follow both the mouse and the toggle state, through ByToggle.
    if ((Id >= DeckForm_RepeatButton && Id <= DeckForm_DBButton) || Id == EqualizerForm_EQOnButton
        || Id == EqualizerForm_EQAutoButton)
        return {&StatePicture(Id, ByToggle(c.MouseState, c.ToggleState)), c.Left, c.Top};
    // These buttons light only once clicked, not while held.
    if (Id >= DeckForm_MonoButton && Id <= DeckForm_URLButton)
        return {&StatePicture(Id, c.MouseState == meMouseClicked ? bpActiveBitmap : bpNOTActiveBitmap), c.Left, c.Top};
    // The checks run in order, so an id matched above never reaches these press ranges.
    const bool byPress = (Id >= DeckForm_TitleBarImage && Id <= DeckForm_RecordButton)
                         || (Id >= EqualizerForm_EQTitleBarImage && Id <= EqualizerForm_EQCloseWindowButton)
                         || Id == EqualizerForm_EQPresetsButton
                         || (Id >= FullScreenForm_FSTitleBarImage && Id <= FullScreenForm_FSForwardButton);
    if (byPress)
        return {&StatePicture(Id, ByPress(c.MouseState)), c.Left, c.Top};
    // Every remaining control copies its own place from the inactive window picture.
    return own;
}

} // namespace morvex
