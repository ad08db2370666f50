// The main window's small per-tick displays; see deck_time_display.h.
#include "windows/deck_time_display.h"

#include "engine/audio_engine_interface.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_mouse_state.h"
#include "skin/skin_parameters.h"
#include "skin/skin_slider_values.h"

#include <QList>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace morvex {

QString FormatPlayerTime(int64_t Seconds)
{
    // The clamp matters mostly for the remaining time: when the position runs past the reported
    // length, the difference would be negative and shows as "00:00" instead.
    const int64_t s = Seconds < 0 ? 0 : Seconds;
    // A field width of 2 pads but never cuts, so 3725 seconds gives 62 minutes and 5 seconds,
    // shown as "62:05".
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

void UpdateTimeDisplay(TimeDisplayModeOptions Mode)
{
    // The length is read once, so the preview, the remaining time and the total all use the same
    // value; the slider value is taken as a percentage of it, so 50 on a 240-second item previews
    // 120 seconds.
    const int64_t length = MORVEX_AUDIOVIDEO_API_Length;
    // While the position slider is dragged the window previews the time under the mouse.
    const int64_t elapsed =
        PositionBarSeeking
            ? int64_t(GetSliderValueFromPosition(DeckForm_PosBarImage)) * length / 100
            : int64_t(MORVEX_AUDIOVIDEO_API_PositionMinutes) * 60 + MORVEX_AUDIOVIDEO_API_PositionSeconds;
    // A live stream has no length to count down from.
    if (MORVEX_AUDIOVIDEO_API_MediaType == MORVEX_AUDIOVIDEO_API_mtShoutcastStream)
        Mode = tsTimeElapsed;
    // A stream has already been forced to elapsed above, so only a file can reach the remaining
    // branch.
    const bool remaining = Mode == tsTimeRemaining;
    const QString& prefix = remaining ? SkinParameters.DeckForm_CurrectPlayingTimeProsimoMinusString
                                      : SkinParameters.DeckForm_CurrectPlayingTimeProsimoPlusString;
    // With a length of 240 and 75 seconds elapsed, remaining mode shows the minus prefix followed
    // by "02:45".
    PlayingTimeText = prefix + FormatPlayerTime(remaining ? length - elapsed : elapsed);
    TotalTimeText = FormatPlayerTime(length);
    // Hint and text are set together, so the tooltip always matches what the window shows.
    SetControlHint(DeckForm_SongCurrectPlayingTimeWindow, PlayingTimeText);
    SetControlText(DeckForm_SongCurrectPlayingTimeWindow, PlayingTimeText);
    SetControlHint(DeckForm_SongTotalTimeWindow, TotalTimeText);
    SetControlText(DeckForm_SongTotalTimeWindow, TotalTimeText);
}

void SetFileTypeButtonState()
{
    // The media type is read once, so the switch sees a single value even if the engine changes it
    // meanwhile.
    switch (MORVEX_AUDIOVIDEO_API_MediaType.load()) {
    case MORVEX_AUDIOVIDEO_API_mtStream: FileTypeGlyphCode = 10; break;
    case MORVEX_AUDIOVIDEO_API_mtMOD: FileTypeGlyphCode = 11; break;
    case MORVEX_AUDIOVIDEO_API_mtCDTrack:
    case MORVEX_AUDIOVIDEO_API_mtCDAnalogTrack: FileTypeGlyphCode = 12; break;
    case MORVEX_AUDIOVIDEO_API_mtVIDEOStream: FileTypeGlyphCode = 13; break;
    case MORVEX_AUDIOVIDEO_API_mtShoutcastStream: FileTypeGlyphCode = 14; break;
    // An unsupported item leaves FileTypeGlyphCode as it was and only marks the player stopped.
    case MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE: PlayerStoppedFlag = true; break;
    default: break; // what an input plug-in plays has no glyph of its own
    }
}

msMonoStereoState SetMonoStereoState(uint8_t Channels)
{
    switch (Channels) {
    case 0: return msNULLOutput;
    case 1: return msMonoOutput;
    case 2: return msStereoOutput;
    // Every count of three or more, for example 6, counts as surround.
    default: return msSurroundOutput;
    }
}

QString FormatCpuUsage(double Percent)
{
    if (!std::isfinite(Percent))
        return QStringLiteral("0.00000");
    // Five significant digits, then shown with five decimals (12.345678 gives "12.34600").
    char text[64];
    // 123456.7 becomes "1.2346e+05" here, reads back as 123460, and ends as "123460.00000".
    std::snprintf(text, sizeof text, "%.5g", Percent);
    const double rounded = std::strtod(text, nullptr);
    if (rounded == 0.0)
        return QStringLiteral("0.00000"); // never "-0.00000"
    std::snprintf(text, sizeof text, "%.5f", rounded);
    return QString::fromLatin1(text);
}

void ResetDeckDisplayState()
{
    SongArtistScrollStep = 0;
    SongTitleScrollStep = 0;
    PlayerPausedFlag = false;
    TimeBlinkPhase = false;
    SavedTimeText = QStringLiteral("  :  ");
    // Code 0 together with the stopped flag below is the start of the idle glyph state.
    FileTypeGlyphCode = 0;
    PlayerStoppedFlag = true;
}

QString RotateTitleLeft(const QString& Title)
{
    QList<uint> characters = Title.toUcs4();
    // An empty title or one of a single code point has nothing to rotate and comes back unchanged.
    if (characters.size() < 2)
        return Title;
    // "abc" becomes "bca".
    characters.append(characters.takeFirst());
    // The reinterpret_cast relies on uint and char32_t both being 32-bit code point units.
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), characters.size());
}

} // namespace morvex
