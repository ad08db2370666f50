// The two text windows under the playlist: while a row's tags are read they say so, otherwise
// they show the skin's labels with the number of rows and the total playing time.
#pragma once

#include <QString>
#include <cstdint>

namespace morvex {

struct PlaylistTextWindowTexts {
    QString Rows; // window 128
    QString Time; // window 129
};

// The rows are counted in decimal, padded on the left with "0" to the rows window's capacity in
// characters; the time reads "hh:mm:ss" with hours as many as there are.
PlaylistTextWindowTexts MakePlaylistTextWindowTexts(bool ReadingTags, int RowCount, int64_t TotalSeconds,
                                                    int RowsCapacity, const QString& RowsLabel,
                                                    const QString& TimeLabel);

// Puts the texts for the player's playlist into windows 128 and 129 (a skin must be loaded).
void ShowPlaylistTextWindows();

} // namespace morvex
