// The media library's items and grid; see library_model.h.
#include "library/library_model.h"

#include "core/grid_helpers.h"
#include "core/pascal_string.h"
#include "core/text_utils.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>

namespace morvex {

LibraryModel::LibraryModel()
{
    // Each column stays -1, meaning absent from the grid, until RefreshColumns finds it by title.
    m_columnOf.fill(-1);
    // These two rows are the header row and the one blank data row an empty library keeps.
    m_grid.SetRows(2);
    m_grid.SetCols(2);
}

QString LibraryModel::Key(const QString& path, const QString& cddbId)
{
    // The zero character separates the two parts, so ("ab", "c") and ("a", "bc") give different
    // keys. Case folding makes paths that differ only in case collide.
    return path.toCaseFolded() + QChar(0) + cddbId.toCaseFolded();
}

void LibraryModel::SetupColumns()
{
    // The items go first, so the rebuilt columns start on an empty library.
    Clear();
    SetupLibraryColumns(m_grid);
    RefreshColumns();
}

void LibraryModel::RefreshColumns()
{
    // Needed after any change to the header, since every fill writes through this map.
    for (int i = 0; i < kLibraryColumnCount; ++i)
        m_columnOf[size_t(i)] = FindLibraryColumn(LibraryColumns[size_t(i)].ColumnTitle, m_grid);
}

bool LibraryModel::Add(TLibraryForSongsItem item)
{
    QString itemKey = Key(item.FullPathAndFilename, item.CDDB_ID);
    if (m_keys.contains(itemKey))
        return false;
    m_keys.insert(std::move(itemKey));
    m_items.push_back(std::move(item));
    // The first add on an empty library gives 1 + 1 = 2 rows, so the blank row becomes the item's
    // row, which FillRow writes at position + 1.
    m_grid.SetRows(Count() + 1);
    FillRow(Count() - 1);
    return true;
}

void LibraryModel::AddAll(std::vector<TLibraryForSongsItem>&& items)
{
    // The same as adding one by one, with the grid grown once.
    const int first = Count();
    m_items.reserve(m_items.size() + items.size());
    m_keys.reserve(qsizetype(m_items.size() + items.size()));
    for (TLibraryForSongsItem& item : items) {
        QString itemKey = Key(item.FullPathAndFilename, item.CDDB_ID);
        if (m_keys.contains(itemKey))
            continue;
        m_keys.insert(std::move(itemKey));
        m_items.push_back(std::move(item));
    }
    // Skipped duplicates are dropped along with the moved-from items.
    items.clear();
    // When nothing was added the grid is not touched, so the blank row of an empty library stays.
    if (Count() == first)
        return;
    m_grid.SetRows(Count() + 1);
    const GridCellBatch batch(m_grid);
    for (int i = first; i < Count(); ++i)
        FillRow(i);
}

namespace {

// The platform's default date-time form of a date in seconds since 1970, in local time. The
// system is asked for the local offset once per quarter hour of dates (offsets only change on
// quarter hours): asking it for each of a large library's dates costs a file look-up each.
QString DateTimeText(int32_t seconds)
{
    static const QLocale locale = QLocale::system();
    static const QString format = locale.dateTimeFormat(QLocale::ShortFormat);
    static QHash<int32_t, int> offsets;
    // Truncating division groups dates by quarter hour: 3600 and 3700 both give quarter 4, and
    // both use the offset found at 3600.
    const int32_t quarter = seconds / 900;
    auto offset = offsets.constFind(quarter);
    if (offset == offsets.constEnd())
        offset = offsets.insert(quarter, QDateTime::fromSecsSinceEpoch(qint64(quarter) * 900).offsetFromUtc());
    // The cached offset replaces a time-zone look-up for each date.
    return locale.toString(QDateTime::fromSecsSinceEpoch(seconds, Qt::OffsetFromUTC, *offset), format);
}

} // namespace

QString LibraryLengthText(const QString& seconds)
{
    if (seconds.isEmpty())
        return {}; // the blank row of an empty grid
    int32_t minutes = 0, rest = 0;
    // A cell that is not a number counts as 0 seconds.
    SecondsToMinSec(minutes, rest, pascal::StrToIntDef(seconds, 0));
    // Each part is padded to two digits with zeros: 2 minutes and 5 seconds give "02:05". Minutes
    // above 99 take more digits.
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(rest, 2, 10, QLatin1Char('0'));
}

QString LibraryCellText(const TLibraryForSongsItem& item, int position, ID_Lib_Order_Indexes column)
{
    const QString& path = item.FullPathAndFilename;
    switch (column) {
    // The Index cell holds the item's position, counted from 0, which ItemOfRow reads back after
    // sorting has moved the rows.
    case idLib_Index: return QString::number(position);
    case idLib_ArtistName: return item.ArtistName;
    case idLib_AlbumName: return item.AlbumName;
    case idLib_TitleName: return item.TitleName;
    case idLib_TitleAlbumGenre: return item.TitleAlbumGenre;
    case idLib_TitleAlbumYear: return item.TitleAlbumYear;
    case idLib_TitleCDIndex: return QString::number(item.TitleCDIndex);
    // With no '/', lastIndexOf gives -1, so the whole path is returned.
    case idLib_Filename: return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    case idLib_FileExtension: return ExtractFileExt(path);
    case idLib_FilePlaybackLength: return QString::number(item.FilePlaybackLength);
    // Sizes are whole kibibytes, rounded down: 1536 bytes show as "1".
    case idLib_FileSize: return QString::number(item.FileSize / 1024);
    case idLib_FileDate:
        if (item.FileDate <= 0)
            return QStringLiteral("Unknown");
        return DateTimeText(item.FileDate);
    case idLib_TitleRating: return QString::number(item.TitleRating);
    case idLib_CDDB_ID: return item.CDDB_ID;
    case idLib_DisplayArtWork: return QString();
    case idLib_FullPathAndFilename: return path;
    }
    return QString();
}

void LibraryModel::FillRow(int position)
{
    // Positions outside the items are ignored.
    if (position < 0 || position >= Count())
        return;
    for (int i = 0; i < kLibraryColumnCount; ++i)
        if (m_columnOf[size_t(i)] >= 0)
            m_grid.SetCell(m_columnOf[size_t(i)], position + 1,
                           LibraryCellText(Item(position), position, ID_Lib_Order_Indexes(i)));
}

int LibraryModel::ItemOfRow(int gridRow) const
{
    if (gridRow < StringGridModel::FixedRows || gridRow >= m_grid.Rows())
        return -1;
    // The Index cell is read from grid column 0. The blank row of an empty library, or any text
    // that is not a number, yields -1.
    const int32_t position = pascal::StrToIntDef(m_grid.Cell(0, gridRow), -1);
    return position >= 0 && position < Count() ? position : -1;
}

void LibraryModel::RemoveRow(int gridRow)
{
    const int position = ItemOfRow(gridRow);
    if (position < 0)
        return;
    // The key goes while Item(position) is still valid, before the erase.
    m_keys.remove(Key(Item(position).FullPathAndFilename, Item(position).CDDB_ID));
    m_items.erase(m_items.begin() + position);
    const GridCellBatch batch(m_grid);
    DeleteGridRow(m_grid, gridRow);
    // The row count is set only while items remain; with none left the grid is left as
    // DeleteGridRow made it.
    if (Count() > 0)
        m_grid.SetRows(Count() + 1);
}

void LibraryModel::Clear()
{
    m_items.clear();
    m_keys.clear();
    // This is back to the header row plus one blank data row, whose cells are cleared; the titles
    // in row 0 are kept.
    m_grid.SetRows(2);
    m_grid.ClearRow(1);
}

void LibraryModel::ResetSort()
{
    // The value is false because SortByColumn flips it before sorting, so the next sort is
    // ascending.
    m_sortAscending = false;
    m_sortedColumn = -1;
}

void LibraryModel::SortByColumn(int gridColumn)
{
    // The direction flips on every call, whichever column it is. Sorting column 3 and then column
    // 5 leaves column 5 descending.
    m_sortAscending = !m_sortAscending;
    SortStringGrid(m_grid, gridColumn, m_sortAscending);
    m_sortedColumn = gridColumn;
}

void LibraryModel::MoveColumn(int from, int to)
{
    m_grid.MoveColumn(from, to);
    ColumnMoved(from, to);
}

void LibraryModel::ColumnMoved(int from, int to)
{
    // This keeps the arrow on the column that was sorted, wherever that column moved.
    m_sortedColumn = MovedSortedColumn(m_sortedColumn, from, to);
    RefreshColumns();
    StoreLibraryColumnOrder(m_grid);
}

} // namespace morvex
