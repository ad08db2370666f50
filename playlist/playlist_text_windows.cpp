// The playlist's two text windows; see playlist_text_windows.h.
#include "playlist/playlist_text_windows.h"

#include "playlist/playlist_state.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_defaults.h"
#include "skin/skin_painter.h"
#include "skin/skin_parameters.h"

namespace morvex {

PlaylistTextWindowTexts MakePlaylistTextWindowTexts(bool ReadingTags, int RowCount, int64_t TotalSeconds,
                                                    int RowsCapacity, const QString& RowsLabel,
                                                    const QString& TimeLabel)
{
    // While tags are being read, both windows show fixed text and the counts and labels are
    // ignored.
    if (ReadingTags)
        return {QStringLiteral("Getting "), QStringLiteral("Tag IDs...")};
    // A negative total shows as zero. Example: 3725 seconds gives "01:02:05"; 360000 gives
    // "100:00:00", since width 2 is only a minimum.
    const int64_t seconds = std::max<int64_t>(TotalSeconds, 0);
    const QString time = QStringLiteral("%1:%2:%3")
                             .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                             .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                             .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    // The field width pads the count with zeros: 7 rows with a capacity of 4 give "0007". A longer
    // count is not cut.
    return {RowsLabel + QStringLiteral("%1").arg(RowCount, RowsCapacity, 10, QLatin1Char('0')), TimeLabel + time};
}

void ShowPlaylistTextWindows()
{
    // The rows window's largest character count is the width the count is padded to.
    const PlaylistTextWindowTexts texts = MakePlaylistTextWindowTexts(
        PlaylistReadingTags, PlayListBox().Count(), TotalPlaylistSeconds(),
        GetTextWindowMaxChars(PlayListEditorForm_PLTextWindow1), SkinParameters.PlayListEditorForm_PLTextWindowString1,
        SkinParameters.PlayListEditorForm_PLTextWindowString2);
    SetControlText(PlayListEditorForm_PLTextWindow1, texts.Rows);
    SetControlText(PlayListEditorForm_PLTextWindow2, texts.Time);
}

} // namespace morvex
