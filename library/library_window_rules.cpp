// The library window's skin-free rules; see library_window_rules.h.
#include "library/library_window_rules.h"

#include "core/ui_service.h"

namespace morvex {

QString LibraryTotalSongsText(const LibraryModel& Library)
{
    return QStringLiteral("Total Songs: ") + QString::number(Library.count());
}

void RemoveSelectedLibraryRows(LibraryModel& Library, int Top, int Bottom)
{
    for (int row = Bottom; row >= Top; --row)
        Library.removeRow(row);
}

void OpenLibraryRowFolder(const LibraryModel& Library, int CursorRow)
{
    if (CursorRow >= Library.count() + 1)
        return;
    const int position = Library.itemOfRow(CursorRow);
    if (position >= 0) {
        const QString& path = Library.item(position).FullPathAndFilename;
        const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
        if (!folder.isEmpty() && Ui().openLocalPath(folder))
            return;
    }
    ShowMessage(QStringLiteral("Index Error"));
}

bool LibraryArtworkPanelVisible(const LibraryModel& Library)
{
    return Library.count() > 0 && Library.grid().colWidth(Library.columnOf(idLib_DisplayArtWork)) != 0;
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
