// Finding text in the playlist's rows and in one column of the media library's grid, as the two
// search dialogs do it: a text matches a field that holds it anywhere, both compared with the
// letters a to z in upper case (other letters must match exactly). An empty text matches
// everything. The result is told in a message box captioned "Information".
#pragma once

#include "core/string_grid_model.h"
#include "playlist/playlist_model.h"

#include <QString>

class QWidget;

namespace morvex {

// The fields of a playlist row the search looks in, in the order of the dialog's choices.
enum PlaylistSearchField { psfArtist = 0, psfTitle = 1, psfAlbum = 2, psfFullPath = 3 };
// Where the search begins: the first row, or the row after the first selected one.
enum PlaylistSearchStart { pssFromStart = 0, pssFromCurrent = 1 };

bool SearchTextMatches(const QString& Key, const QString& Text);

// Searches the rows from the start row to the last one (no wrap-around). The first matching row
// is selected in place of the first selected row (other selected rows stay selected) and
// returned; without a match the message "Search String '<text>' NOT Found" is shown, owned by
// Owner, and -1 returned. An empty list is left alone (-1, no message).
int SearchPlaylist(PlaylistModel& List, int Field, const QString& Text, int Start, QWidget* Owner = nullptr);

// A grid's cursor cell in grid coordinates (row 1 the first data row).
struct GridCursor {
    int col = 0;
    int row = 0;
};

// Searches column Col of the data rows below the cursor's row. On a match the cursor moves to
// that cell and "Search String '<text>' Found" is shown; otherwise "... NOT Found". True when
// found.
bool SearchLibrary(const StringGridModel& Grid, GridCursor& Cursor, int Col, const QString& Text,
                   QWidget* Owner = nullptr);

} // namespace morvex
