// Review pictures: every window put together from the generated pictures by the painters'
// rules (state pictures cut at each control's place, slider frames chosen by value, text from the
// bitmap fonts, resizable windows tiled from their sheet pieces), so the look can be judged
// without running the player.
#include "tools/skin_generator/preview.h"

#include "tools/skin_generator/skin_look.h"

#include <algorithm>
#include <cmath>

namespace morvex::skinart {
namespace {

using P = SkinPicture;

class Composer {
public:
    Composer(Artwork& art, int w, int h) : art(art), out(w, h, 0xFF000000) {}

    // A control cut from a whole-window picture at its own place.
    void own(P picture, int id)
    {
        const QRect r = OwnRect(id);
        const QRect at = WindowRect(id);
        out.copyFrom(art[picture], r, at.left(), at.top());
    }

    void whole(P picture) { out.copyFrom(art[picture], QRect(0, 0, out.width(), out.height()), 0, 0); }

    // A slider at `value` (0..100), held or not.
    void slider(P picture, int trackId, int value, bool held)
    {
        const SkinControlDefault& t = Ctl(trackId);
        std::vector<SkinCut> cuts;
        for (const SkinCut& c : Cuts(trackId))
            if (c.picture == picture)
                cuts.push_back(c);
        const int frames = std::max(1, t.frames);
        const QRect at = WindowRect(trackId);
        const int a = t.vertical ? at.top() : at.left();
        const int len = t.vertical ? t.height : t.width;
        const int pos = t.vertical ? a + len - value * len / 100 : a + value * len / 100;
        int f = int(std::nearbyint(double(pos - a) * (frames - 1) / len));
        if (t.vertical)
            f = frames - 1 - f;
        f = std::clamp(f, 0, frames - 1);
        if (f < int(cuts.size()))
            out.copyFrom(art[picture], CutRect(cuts[size_t(f)]), at.left(), at.top());
        if (t.linkedId == trackId)
            return;
        const SkinControlDefault& k = Ctl(t.linkedId);
        const size_t knobs = cuts.size() - size_t(std::min<int>(frames, int(cuts.size())));
        if (knobs == 0)
            return;
        const SkinCut& knob = (knobs == 2 && held) ? cuts[size_t(frames)] : cuts.back();
        int x, y;
        if (t.vertical) {
            x = at.left() + k.left;
            y = std::clamp(pos - k.height / 2, a, a + len - k.height);
        } else {
            x = std::clamp(pos - k.width / 2, a, a + len - k.width);
            y = at.top() + k.top;
        }
        out.copyFrom(art[picture], CutRect(knob), x, y);
    }

    // A text window in the small font: left-aligned, cut at the window's width.
    void smallText(int id, const QString& text, int maxChars)
    {
        const QRect at = WindowRect(id);
        const int w = Ctl(DeckForm_FontSmall).width, h = Ctl(DeckForm_FontSmall).height;
        for (int i = 0; i < maxChars; ++i) {
            if ((i + 1) * w > at.width())
                break;
            const int c = i < text.size() ? text.at(i).unicode() : 32;
            int col = 0, row = 0;
            if (c >= 32 && c <= 64) col = c - 32, row = 0;
            else if (c >= 65 && c <= 90) col = c - 65, row = 1;
            else if (c >= 91 && c <= 96) col = c - 91, row = 2;
            else if (c >= 97 && c <= 122) col = c - 97, row = 3;
            else if (c >= 123 && c <= 126) col = c - 123, row = 4;
            out.copyFrom(art[P::Deck_FontSmall], QRect(col * w, row * h, w, h), at.left() + i * w, at.top());
        }
    }

    // A time window in the numbers font, right-aligned.
    void numbers(int id, QString text, int maxChars)
    {
        while (text.size() < maxChars)
            text.prepend(QLatin1Char(' '));
        const int w = Ctl(DeckForm_NumbersFont).width, h = Ctl(DeckForm_NumbersFont).height;
        const QString symbols = QStringLiteral(" -+:/*");
        for (int i = 0; i < text.size(); ++i) {
            int c = text.at(i).unicode();
            if (symbols.contains(QChar(c)))
                c = 58 + int(symbols.indexOf(QChar(c)));
            const int cell = (c >= 48 && c <= 63) ? c - 48 : 0;
            out.copyFrom(art[P::Deck_Numbers], QRect(cell * w, 0, w, h), Ctl(id).left + i * w, Ctl(id).top);
        }
    }

    Artwork& art;
    PixelCanvas out;
};

QImage Deck(Artwork& art, bool playing)
{
    Composer c(art, Ctl(DeckForm_MainImage).width, Ctl(DeckForm_MainImage).height);
    c.whole(P::Deck_BackgroundImageNOTActive);
    if (playing) {
        c.own(P::Deck_BackgroundImageActive, DeckForm_TitleBarImage);
        c.own(P::Deck_BackgroundImageActive, DeckForm_PlayButton);
        c.own(P::Deck_BackgroundImageActive, DeckForm_EQButton);
        c.own(P::Deck_BackgroundImageActive, DeckForm_PLButton);
        c.own(P::Deck_BackgroundImagePressed1, DeckForm_ShuffleButton);
        c.own(P::Deck_BackgroundImagePressed2, DeckForm_RepeatButton);
        c.own(P::Deck_BackgroundImageActive, DeckForm_StereoButton);
        c.own(P::Deck_BackgroundImageActive, DeckForm_MP3Button);
    }
    c.slider(P::Deck_VolumeBar, DeckForm_VolumeImage, playing ? 80 : 100, playing);
    c.slider(P::Deck_BalanceBar, DeckForm_BalanceImage, playing ? 30 : 50, false);
    c.slider(P::Deck_PitchBar, DeckForm_PitchImage, 50, false);
    c.slider(P::Deck_PositionBar, DeckForm_PosBarImage, playing ? 35 : 0, false);
    // Play-state glyph and its companion.
    const QRect g = WindowRect(DeckForm_PlayPauseStateImage);
    const int state = playing ? 0 : 2;
    c.out.copyFrom(art[P::Deck_PlayerState], QRect(state * g.width(), 0, g.width(), g.height()), g.left(), g.top());
    if (playing) {
        const QRect tx = WindowRect(DeckForm_TransmissionImage);
        c.out.copyFrom(art[P::Deck_PlayerState], QRect(4 * g.width(), 0, tx.width(), tx.height()), tx.left(), tx.top());
    }
    c.numbers(DeckForm_SongCurrectPlayingTimeWindow, playing ? QStringLiteral("03:25") : QStringLiteral("00:00"), 6);
    c.numbers(DeckForm_SongTotalTimeWindow, playing ? QStringLiteral("07:41") : QStringLiteral("00:00"), 6);
    c.smallText(DeckForm_KbpsTextWindow, playing ? QStringLiteral("320") : QStringLiteral("000"), 3);
    c.smallText(DeckForm_KHzTextWindow, QStringLiteral("44100"), 5);
    c.smallText(DeckForm_PlayerStatusWindow, playing ? QStringLiteral("Playing") : QStringLiteral("Stopped"), 7);
    c.smallText(DeckForm_SongArtistWindow,
                playing ? QStringLiteral("The Aurora Quartet") : QStringLiteral("Welcome to Velmora Audio Player v4.0"), 24);
    c.smallText(DeckForm_SongTitleWindow,
                playing ? QStringLiteral("Night Train {Live} #2") : QStringLiteral("Welcome to Velmora Audio Player v4.0"), 24);
    return c.out.image();
}

QImage Equalizer(Artwork& art, bool active)
{
    Composer c(art, Ctl(EqualizerForm_EQMainImage).width, Ctl(EqualizerForm_EQMainImage).height);
    c.whole(P::Equalizer_BackgroundImageNOTActive);
    static const int kBands[10] = {72, 66, 58, 50, 44, 40, 47, 55, 63, 70};
    for (int i = 0; i < 13; ++i) {
        const int track = EqualizerForm_EQTempoImage + 2 * i;
        const int value = active ? (i < 3 ? (i == 2 ? 60 : 50) : kBands[i - 3]) : 50;
        c.slider(P::Equalizer_BandBar, track, value, active && i == 7);
    }
    if (active) {
        c.own(P::Equalizer_BackgroundImageActive, EqualizerForm_EQTitleBarImage);
        c.own(P::Equalizer_BackgroundImageActive, EqualizerForm_EQOnButton);
        c.own(P::Equalizer_BackgroundImageActive, EqualizerForm_EQPresetsButton);
        // Spectrum bars on the canvas's Pressed1 background.
        c.own(P::Equalizer_BackgroundImagePressed1, EqualizerForm_EQGraphicsEffectsCanvas);
        const SkinControlDefault& bar = Ctl(EqualizerForm_EQFFT10VisualEffects);
        const QRect canvas = WindowRect(EqualizerForm_EQGraphicsEffectsCanvas);
        static const int kLevels[10] = {85, 92, 70, 64, 52, 58, 40, 33, 21, 12};
        std::vector<SkinCut> cuts = Cuts(EqualizerForm_EQFFT10VisualEffects);
        for (int i = 0; i < 10; ++i) {
            const int f = int(std::nearbyint((bar.frames - 1) * kLevels[i] / 100.0));
            c.out.copyFrom(art[P::Equalizer_FFTVisuals], CutRect(cuts[size_t(f)]),
                           canvas.left() + i * (bar.left + bar.width) + bar.left, canvas.top() + bar.top);
        }
        // Level meters lit.
        for (int id : {EqualizerForm_EQLeftVolLevelCanvas, EqualizerForm_EQRightVolLevelCanvas}) {
            const SkinControlDefault& m = Ctl(id);
            const int f = id == EqualizerForm_EQLeftVolLevelCanvas ? 24 : 19;
            const QRect at = WindowRect(id);
            std::vector<SkinCut> mc;
            for (const SkinCut& k : Cuts(id))
                if (k.picture == P::Equalizer_VolLevelVisuals)
                    mc.push_back(k);
            if (f < int(mc.size()) && m.frames > f)
                c.out.copyFrom(art[P::Equalizer_VolLevelVisuals], CutRect(mc[size_t(f)]), at.left(), at.top());
        }
    } else {
        // The pre-amplification line and the band curve on the diagram background.
        const QRect canvas = WindowRect(EqualizerForm_EQGraphicsEffectsCanvas);
        const SkinControlDefault& line = Ctl(EqualizerForm_EQDiagramPreAmpLine);
        const int b = canvas.height() - (2 * line.top + 1);
        const int y = int(std::nearbyint(b - 50.0 * b / 100));
        for (const SkinCut& k : Cuts(EqualizerForm_EQDiagramPreAmpLine))
            c.out.copyFrom(art[P::Equalizer_FFTVisuals], CutRect(k), canvas.left() + line.left, canvas.top() + line.top + y);
    }
    return c.out.image();
}

// A resizable window of the given client size, drawn by the frame rule of the painters.
QImage Resizable(Artwork& art, int root, P sheet, int W, int H, bool active, bool openPanel)
{
    struct Ids { int tl, tr, th, tm, vl, vr, bl, br, bx, track; };
    const Ids ids = root == PlayListEditorForm_PLMainImage     ? Ids{88, 89, 90, 91, 92, 93, 94, 95, 96, 100}
                    : root == VisualsScreenForm_VisExMainImage ? Ids{131, 132, 133, 134, 135, 136, 137, 138, 139, -1}
                                                               : Ids{144, 145, 146, 147, 148, 149, 150, 151, 152, 156};
    Composer c(art, W, H);
    c.out.fill(QRect(0, 0, W, H), 0xFF181818);
    auto w = [](int id) { return Ctl(id).width; };
    auto h = [](int id) { return Ctl(id).height; };
    auto cut = [&](int id, size_t index) {
        std::vector<SkinCut> cuts;
        for (const SkinCut& k : Cuts(id))
            if (k.picture == sheet)
                cuts.push_back(k);
        return index < cuts.size() ? CutRect(cuts[index]) : QRect();
    };
    auto put = [&](int id, size_t index, int x, int y) { c.out.copyFrom(art[sheet], cut(id, index), x, y); };
    const size_t title = active ? 1 : 0;

    const int n = (W - w(ids.tm) - w(ids.tl) - w(ids.tr)) / w(ids.th);
    const int m = (W - w(ids.bl) - w(ids.br)) / w(ids.bx);
    const int k = (H - h(ids.tr) - h(ids.br)) / h(ids.vr);
    const int v = (H - h(ids.tl) - h(ids.bl)) / h(ids.vl);
    int x = 0;
    put(ids.tl, title, x, 0);
    x += w(ids.tl);
    for (int i = 0; i < n / 2; ++i, x += w(ids.th))
        put(ids.th, title, x, 0);
    put(ids.tm, title, x, 0);
    x += w(ids.tm);
    for (int i = 0; i < n / 2 + n % 2 + 1; ++i, x += w(ids.th))
        put(ids.th, title, x, 0);
    put(ids.tr, title, W - w(ids.tr), 0);
    for (int i = 0; i < v; ++i)
        put(ids.vl, 0, 0, h(ids.tl) + i * h(ids.vl));
    for (int i = 0; i < k; ++i)
        put(ids.vr, 0, W - w(ids.vr), h(ids.tr) + i * h(ids.vr));
    put(ids.bl, 0, 0, H - h(ids.bl));
    for (int i = 0; i < m; ++i)
        put(ids.bx, 0, w(ids.bl) + i * w(ids.bx), H - h(ids.bx));
    put(ids.br, 0, W - w(ids.br), H - h(ids.br));

    // Where the moving pieces end up; controls on them follow.
    auto origin = [&](int piece) {
        if (piece == ids.tr) return QPoint(W - w(ids.tr), 0);
        if (piece == ids.bl) return QPoint(0, H - h(ids.bl));
        if (piece == ids.br) return QPoint(W - w(ids.br), H - h(ids.br));
        return QPoint(Ctl(piece).left, Ctl(piece).top);
    };
    // Buttons on the pieces, and the scroll bar.
    for (int id = root + 1; id < Form_NullControl && Ctl(id).parentId != id; ++id) {
        const SkinControlDefault& ctl = Ctl(id);
        if (SkinWindowRootIndex(id) >= 0)
            break;
        const bool onPiece = ctl.parentId == ids.tl || ctl.parentId == ids.tr || ctl.parentId == ids.bl ||
                             ctl.parentId == ids.br;
        if (!onPiece || ctl.kind == MORVEXSkinDigitalDisplayTextControl)
            continue;
        const QPoint o = origin(ctl.parentId) + QPoint(ctl.left, ctl.top);
        if (id == ids.track) {
            const int height = h(ids.vr) * k;
            for (int t = 0; t < height / h(ids.vr); ++t)
                put(id, 0, o.x(), o.y() + t * h(ids.vr));
            const SkinControlDefault& knob = Ctl(ctl.linkedId);
            const int ky = o.y() + std::clamp(height / 3 - knob.height / 2, 0, std::max(0, height - knob.height));
            put(id, 2, o.x() + knob.left, ky);
            continue;
        }
        if (ctl.kind == MORVEXSkinSliderButtonControl)
            continue;
        put(id, 0, o.x(), o.y());
    }
    // Text windows: the system font is not available here; show the display areas only.
    if (openPanel && root == PlayListEditorForm_PLMainImage) {
        const QPoint menu = origin(ids.bl) + QPoint(Ctl(PlayListEditorForm_PLMenu1Buttons).left,
                                                    Ctl(PlayListEditorForm_PLMenu1Buttons).top);
        const QPoint panel = menu + QPoint(Ctl(PlayListEditorForm_PLPanel1).left, Ctl(PlayListEditorForm_PLPanel1).top);
        for (int id = PlayListEditorForm_PLAddFilesButton; id <= PlayListEditorForm_PLAddUrlButton; ++id)
            put(id, id == PlayListEditorForm_PLAddDirButton ? 1 : 0, panel.x() + Ctl(id).left, panel.y() + Ctl(id).top);
        put(PlayListEditorForm_PLMenu1Buttons, 1, menu.x(), menu.y());
    }
    return c.out.image();
}

QImage FullScreen(Artwork& art, bool active)
{
    Composer c(art, Ctl(FullScreenForm_FSMainImage).width, Ctl(FullScreenForm_FSMainImage).height);
    c.whole(P::FullScreen_BackgroundImageNOTActive);
    if (active) {
        c.own(P::FullScreen_BackgroundImageActive, FullScreenForm_FSTitleBarImage);
        c.own(P::FullScreen_BackgroundImageActive, FullScreenForm_FSPlayButton);
    }
    c.slider(P::FullScreen_PositionBar, FullScreenForm_FSPosBarImage, active ? 40 : 0, active);
    return c.out.image();
}

// Pictures one under the other with a gap, enlarged for review.
QImage Stack(const std::vector<QImage>& images, int scale)
{
    int w = 0, h = 0;
    for (const QImage& i : images) {
        w = std::max(w, i.width());
        h += i.height() + 8;
    }
    QImage out(w + 16, h + 8, QImage::Format_RGB32);
    out.fill(0xFF5A5D62);
    int y = 8;
    for (const QImage& i : images) {
        for (int yy = 0; yy < i.height(); ++yy)
            for (int xx = 0; xx < i.width(); ++xx)
                out.setPixel(8 + xx, y + yy, i.pixel(xx, yy));
        y += i.height() + 8;
    }
    return out.scaled(out.width() * scale, out.height() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

bool WritePreviews(Artwork& art, const QString& folder)
{
    const int minW = Ctl(PlayListEditorForm_PLMainImage).width, minH = Ctl(PlayListEditorForm_PLMainImage).height;
    // A grown size on the resize steps (bottom-extra width, left side height).
    auto grown = [&](int bx, int vl) {
        return QSize(minW + 5 * Ctl(bx).width, (minH + 4 * Ctl(vl).height) / Ctl(vl).height * Ctl(vl).height);
    };
    const QSize pl = grown(96, 92), vis = grown(139, 135), db = grown(152, 148);
    struct Out { const char* name; QImage image; };
    const Out outs[] = {
        {"preview_main_window.png", Stack({Deck(art, false), Deck(art, true)}, 2)},
        {"preview_equalizer.png", Stack({Equalizer(art, false), Equalizer(art, true)}, 2)},
        {"preview_playlist.png",
         Stack({Resizable(art, PlayListEditorForm_PLMainImage, P::Playlist_BackgroundImage, minW, minH, false, false),
                Resizable(art, PlayListEditorForm_PLMainImage, P::Playlist_BackgroundImage, pl.width(), pl.height(), true, true)}, 2)},
        {"preview_visuals_screen.png",
         Stack({Resizable(art, VisualsScreenForm_VisExMainImage, P::VisualsScreen_BackgroundImage, minW, minH, false, false),
                Resizable(art, VisualsScreenForm_VisExMainImage, P::VisualsScreen_BackgroundImage, vis.width(), vis.height(), true, false)}, 2)},
        {"preview_media_library.png",
         Stack({Resizable(art, CDDatabaseForm_DBMainImage, P::DB_BackgroundImage, minW, minH, false, false),
                Resizable(art, CDDatabaseForm_DBMainImage, P::DB_BackgroundImage, db.width(), db.height(), true, false)}, 2)},
        {"preview_full_screen_bar.png", Stack({FullScreen(art, false), FullScreen(art, true)}, 2)},
        // The pictures the windows are cut from, as they are stored.
        {"pictures_fonts_and_strips.png",
         Stack({art[P::Deck_FontSmall].image(), art[P::Deck_Numbers].image(), art[P::Deck_PlayerState].image(),
                art[P::Equalizer_FFTVisuals].image()}, 3)},
        {"pictures_sheets.png",
         Stack({art[P::Playlist_BackgroundImage].image(), art[P::VisualsScreen_BackgroundImage].image(),
                art[P::DB_BackgroundImage].image()}, 2)},
        {"pictures_slider_strips.png",
         Stack({art[P::Deck_VolumeBar].image(), art[P::Equalizer_BandBar].image(),
                art[P::Equalizer_VolLevelVisuals].image(), art[P::FullScreen_PositionBar].image()}, 2)},
    };
    bool ok = true;
    for (const Out& o : outs)
        ok &= o.image.save(folder + QLatin1Char('/') + QLatin1String(o.name), "PNG");
    return ok;
}

} // namespace morvex::skinart
