// The library window's rules that need no skin: the total text, removing the selected rows,
// opening a row's folder and where the artwork panel goes. The skinned window calls these.
#pragma once

#include "library/library_model.h"

#include <QRect>
#include <QString>

namespace morvex {

// "Total Songs: " and the number of items (the window's 400 ms timer shows it).
QString LibraryTotalSongsText(const LibraryModel& Library);

// Removes grid rows Bottom down to Top.
void RemoveSelectedLibraryRows(LibraryModel& Library, int Top, int Bottom);

// The desktop opens the folder of the cursor row's file; an unreadable Index cell or a
// failure shows "Index Error". Rows past the items are ignored.
void OpenLibraryRowFolder(const LibraryModel& Library, int CursorRow);

// The artwork panel is shown only with the ArtWork column visible and at least one item.
bool LibraryArtworkPanelVisible(const LibraryModel& Library);
// The square panel over a row's ArtWork cell (Cell in grid coordinates, Grid the grid's place
// in the window): the cell's width square; kept inside the grid by aligning it to the grid's
// bottom when it fits there with a row to spare, else just under the header row.
QRect LibraryArtworkPanelRect(const QRect& Cell, const QRect& Grid, int HeaderHeight);

} // namespace morvex
