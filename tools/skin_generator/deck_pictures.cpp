// The main window's four state pictures and its play-state strip.
//
// Each state picture is the whole window drawn in one look: NOTActive everything at rest,
// Pressed1 the toggles held while off, Pressed2 the toggles held while on, Active the lit look
// (title bar lit, buttons pressed, toggles on, indicators lit). The painters cut every control
// from the picture its state selects, at the same place in each.
#include "tools/skin_generator/artwork.h"
#include "tools/skin_generator/control_faces.h"
#include "tools/skin_generator/skin_look.h"

namespace morvex::skinart {
namespace {

using P = SkinPicture;

// The display: one LCD well around the text, time and indicator windows.
QRect DisplayArea()
{
    QRect area;
    for (int id :
         {DeckForm_SongCurrectPlayingTimeWindow, DeckForm_SongTotalTimeWindow, DeckForm_KbpsTextWindow,
          DeckForm_KHzTextWindow, DeckForm_PlayerStatusWindow, DeckForm_SongArtistWindow, DeckForm_SongTitleWindow,
          DeckForm_MonoButton, DeckForm_StereoButton, DeckForm_MP3Button, DeckForm_MODButton, DeckForm_CDButton,
          DeckForm_VIDEOButton, DeckForm_URLButton, DeckForm_TransmissionImage, DeckForm_PlayPauseStateImage})
        if (Ctl(id).visible)
            area = area.united(WindowRect(id));
    return area.adjusted(-3, -2, 3, 2);
}

// The small "on air" sign of the transmission companion, 10 x 7.
constexpr std::string_view kWaves[7] = {
    ".#......#.", "#..#..#..#", "#.#.##.#.#", "#.#.##.#.#", "#.#.##.#.#", "#..#..#..#", ".#......#.",
};
const Glyph WavesGlyph{kWaves, 7};

enum class State { NotActive, Pressed1, Pressed2, Active };

void PaintState(PixelCanvas& c, State s)
{
    const int root = DeckForm_MainImage;
    DrawPlate(c, OwnRect(root));
    DrawWell(c, DisplayArea());
    if (Ctl(DeckForm_GraphicsEffectsCanvas).visible)
        DrawWell(c, OwnRect(DeckForm_GraphicsEffectsCanvas).adjusted(-1, -1, 1, 1));

    DrawButtonTrays(c, {DeckForm_BackwardButton, DeckForm_PlayButton, DeckForm_PauseButton, DeckForm_StopButton,
                        DeckForm_ForwardButton, DeckForm_EjectButton, DeckForm_RecordButton});
    DrawButtonTrays(c, {DeckForm_RepeatButton, DeckForm_ShuffleButton, DeckForm_EQButton, DeckForm_PLButton,
                        DeckForm_VisExButton, DeckForm_DBButton});

    const bool active = s == State::Active;
    DrawTitleBar(c, OwnRect(DeckForm_TitleBarImage), active, WindowCaption(root));
    for (int id : {DeckForm_MainMenuButton, DeckForm_MinimizeWindowButton, DeckForm_CloseWindowButton})
        DrawWindowButton(c, OwnRect(id), *ButtonFace(id).symbol, active ? Press::Down : Press::Up, active);
    for (int id = DeckForm_BackwardButton; id <= DeckForm_RecordButton; ++id)
        DrawButton(c, OwnRect(id), ButtonFace(id), active ? Press::Down : Press::Up);
    for (int id = DeckForm_RepeatButton; id <= DeckForm_DBButton; ++id) {
        const bool on = s == State::Pressed2 || s == State::Active;
        const bool held = s == State::Pressed1 || s == State::Pressed2;
        DrawToggle(c, OwnRect(id), ToggleLabel(id), on, held ? Press::Down : Press::Up);
    }
    for (int id = DeckForm_MonoButton; id <= DeckForm_URLButton; ++id)
        DrawIndicator(c, OwnRect(id), ToggleLabel(id), active);
    // The companion unlit; its lit look lies in the play-state strip.
    const QRect tx = OwnRect(DeckForm_TransmissionImage);
    c.Fill(tx, palette::Lcd);
    c.DrawGlyphCentred(tx, WavesGlyph, palette::LcdGhost);

    // The effect canvas: a plain display in every look (each effect draws on it).
    if (Ctl(DeckForm_GraphicsEffectsCanvas).visible)
        c.Fill(OwnRect(DeckForm_GraphicsEffectsCanvas), palette::Lcd);

    // Labels beside the sliders.
    struct Named {
        int id;
        const char* text;
    };
    for (const Named& n :
         {Named{DeckForm_VolumeImage, "VOL"}, Named{DeckForm_BalanceImage, "BAL"}, Named{DeckForm_PitchImage, "PITCH"}})
        if (Ctl(n.id).visible)
            EngraveLabel(c, root, QString::fromLatin1(n.text),
                         AroundCandidates(WindowRect(n.id), QString::fromLatin1(n.text)), {DisplayArea()});
}

// The play-state strip: playing, paused, stopped and idle glyphs, then the lit companion.
void PaintPlayerState(PixelCanvas& c)
{
    c.Fill(QRect(0, 0, c.Width(), c.Height()), palette::Lcd);
    const QRect glyph = OwnRect(DeckForm_PlayPauseStateImage);
    const int w = glyph.width(), h = glyph.height();
    static constexpr std::string_view kPlay[7] = {"#....", "##...", "###..", "####.", "###..", "##...", "#...."};
    static constexpr std::string_view kPause[7] = {"##.##", "##.##", "##.##", "##.##", "##.##", "##.##", "##.##"};
    static constexpr std::string_view kStop[5] = {"#####", "#####", "#####", "#####", "#####"};
    const Glyph play{kPlay, 7}, pause{kPause, 7}, stop{kStop, 5};
    c.DrawGlyphCentred(QRect(0 * w, 0, w, h), play, palette::GreenBright);
    c.DrawGlyphCentred(QRect(1 * w, 0, w, h), pause, palette::Amber);
    c.DrawGlyphCentred(QRect(2 * w, 0, w, h), stop, palette::Green);
    c.DrawGlyphCentred(QRect(3 * w, 0, w, h), play, palette::LcdGhost);
    const QRect companion(4 * w, 0, Ctl(DeckForm_TransmissionImage).width, Ctl(DeckForm_TransmissionImage).height);
    c.DrawGlyphCentred(companion, WavesGlyph, palette::GreenBright);
}

} // namespace

void PaintDeckPictures(Artwork& art)
{
    PaintState(art[P::Deck_BackgroundImageNOTActive], State::NotActive);
    PaintState(art[P::Deck_BackgroundImagePressed1], State::Pressed1);
    PaintState(art[P::Deck_BackgroundImagePressed2], State::Pressed2);
    PaintState(art[P::Deck_BackgroundImageActive], State::Active);
    PaintPlayerState(art[P::Deck_PlayerState]);
}

} // namespace morvex::skinart
