// The library window's skin-free rules; see library_window_rules.h.
#include "library/library_window_rules.h"

#include "core/ui_service.h"

namespace morvex {

QString LibraryTotalSongsText(const LibraryModel& Library)
{
    return QStringLiteral("Total Songs: ") + QString::number(Library.Count());
}

void RemoveSelectedLibraryRows(LibraryModel& Library, int Top, int Bottom)
{
    // Rows are removed bottom-up, so no removal shifts a row still waiting to be removed. Top 2
    // and Bottom 4 removes rows 4, 3 and 2.
    for (int row = Bottom; row >= Top; --row)
        Library.RemoveRow(row);
}

void OpenLibraryRowFolder(const LibraryModel& Library, int CursorRow)
{
    // Grid row 0 is the header, so 3 items fill rows 1 to 3, and row 4 or any later row returns
    // without a message.
    if (CursorRow >= Library.Count() + 1)
        return;
    const int position = Library.ItemOfRow(CursorRow);
    if (position >= 0) {
        const QString& path = Library.Item(position).FullPathAndFilename;
        // "/music/a/b.mp3" gives "/music/a/". A path without '/' gives lastIndexOf -1, so left(0)
        // is empty and the code falls through to "Index Error".
        const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
        if (!folder.isEmpty() && Ui().OpenLocalPath(folder))
            return;
    }
    ShowMessage(QStringLiteral("Index Error"));
}

bool LibraryArtworkPanelVisible(const LibraryModel& Library)
{
    // A column width of 0 is how the ArtWork column is hidden.
    return Library.Count() > 0 && Library.Grid().ColWidth(Library.ColumnOf(idLib_DisplayArtWork)) != 0;
}

QRect LibraryArtworkPanelRect(const QRect& Cell, const QRect& Grid, int HeaderHeight)
{
    const int size = Cell.width();
    int top = Cell.top();
    if (top + size > Grid.height())
        top = size + Cell.height() <= Grid.height() ? Grid.height() - size : HeaderHeight;
    return {Grid.left() + Cell.left(), Grid.top() + top, size, size};
}

} // namespace morvex
