// Text window effects and the main window's small display operations.
#include "skin/text_window_effects.h"

#include "core/settings_records.h"
#include "skin/player_display_state.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_table.h"

#include <QList>
#include <algorithm>

namespace morvex {
namespace {

using CodePoints = QList<uint>;

QString Blanks(int n)
{
    return QString(std::max(n, 0), QLatin1Char(' '));
}

// The code points of S from index `from` (clamped), as text.
QString From(const CodePoints& s, int64_t from)
{
    const qsizetype start = static_cast<qsizetype>(std::clamp<int64_t>(from, 0, s.size()));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(s.constData()) + start, s.size() - start);
}

// Every second code point blanked, starting with the first (odd) or the second (!odd).
QString BlankHalf(CodePoints s, bool firstToo)
{
    for (qsizetype i = firstToo ? 0 : 1; i < s.size(); i += 2)
        s[i] = ' ';
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(s.constData()), s.size());
}

} // namespace

void PadRightToLength(QString& S, int N)
{
    const int length = static_cast<int>(S.toUcs4().size());
    if (length < N)
        S += Blanks(N - length);
}

void ScrollTextWindow(int Id, int Effect, int MaxChars, int32_t& Step)
{
    StringIdentStructure& c = SkinControlTable[Id];
    const CodePoints s = c.Hint.toUcs4();
    const int64_t g = s.size();
    const int64_t m = std::max(MaxChars, 0);
    int64_t step = Step;
    switch (Effect) {
    case seStaticText: c.Text = c.Hint; return;
    case seScrollRightToLeft: {
        // m blanks, then the text: it enters at the right edge and leaves at the left.
        const CodePoints t = Blanks(int(m)).toUcs4() + s;
        c.Text = From(t, step);
        step = step + 1 > g + m ? 0 : step + 1;
        break;
    }
    case seDeleteOneLetterPerTime:
        switch (step) {
        case 0: c.Text = BlankHalf(s, false); break;
        case 1: c.Text = BlankHalf(s, true); break;
        case 2: c.Text = c.Hint; break;
        case 3: c.Text.clear(); break;
        default: break;
        }
        step = step + 1 > 3 ? 0 : step + 1;
        break;
    case seScrollUntilEndAndReverse:
        if (m < g) {
            // The window's start runs to the end of the text and back.
            const int64_t span = g - m;
            int64_t d;
            if (step <= span) {
                d = step;
            } else if (step < 2 * span) {
                d = 2 * span - step;
            } else {
                step = 0;
                d = 0;
            }
            QString text = From(s, d);
            PadRightToLength(text, int(m));
            c.Text = text;
            ++step;
        } else {
            // The text runs to the right edge and back.
            const int64_t span = m - g;
            const int64_t e = step < span + 1 ? step : 2 * span - step;
            QString text = Blanks(int(std::clamp<int64_t>(e, 0, m))) + c.Hint;
            PadRightToLength(text, int(m));
            c.Text = text;
            step = step + 1 > 2 * m - 2 * g - 1 ? 0 : step + 1;
        }
        break;
    default: return;
    }
    Step = static_cast<int32_t>(std::clamp<int64_t>(step, INT32_MIN, INT32_MAX));
}

void BlinkPausedTime()
{
    if (!PlayerPausedFlag)
        return;
    const bool wasSet = TimeBlinkPhase;
    TimeBlinkPhase = !TimeBlinkPhase;
    if (wasSet) {
        SetControlText(DeckForm_SongCurrectPlayingTimeWindow, SavedTimeText);
    } else {
        SavedTimeText = GetControlText(DeckForm_SongCurrectPlayingTimeWindow);
        SetControlText(DeckForm_SongCurrectPlayingTimeWindow, QStringLiteral("  :  "));
    }
}

void ShowFileTypeGlyphs()
{
    // How many of the five glyphs 21..25 are lit from the first, or which single one.
    int firstLit = 0, count = 0;
    const int code = FileTypeGlyphCode;
    if (code >= 1 && code <= 5)
        count = code;
    else if (code == 7 || code == 9)
        count = 5;
    else if (code >= 10 && code <= 14)
        firstLit = code - 10, count = 1;
    for (int i = 0; i < 5; ++i) {
        const bool lit = i >= firstLit && i < firstLit + count;
        SkinControlTable[DeckForm_MP3Button + i].MouseState = lit ? meMouseClicked : meMouseNOTClicked;
    }
    if (PlayerStoppedFlag)
        FileTypeGlyphCode = FileTypeGlyphCode + 1 >= 10 ? 0 : FileTypeGlyphCode + 1;
}

void ShowMonoStereoGlyphs()
{
    bool mono, stereo;
    switch (OutputChannelState) {
    case msMonoOutput: mono = true, stereo = false; break;
    case msStereoOutput: mono = false, stereo = true; break;
    case msSurroundOutput: mono = stereo = true; break;
    case msNULLOutput: mono = stereo = false; break;
    default: return;
    }
    SkinControlTable[DeckForm_MonoButton].MouseState = mono ? meMouseClicked : meMouseNOTClicked;
    SkinControlTable[DeckForm_StereoButton].MouseState = stereo ? meMouseClicked : meMouseNOTClicked;
}

} // namespace morvex
