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
    m_columnOf.fill(-1);
    m_grid.setRows(2);
    m_grid.setCols(2);
}

QString LibraryModel::key(const QString& path, const QString& cddbId)
{
    return path.toCaseFolded() + QChar(0) + cddbId.toCaseFolded();
}

void LibraryModel::setupColumns()
{
    clear();
    SetupLibraryColumns(m_grid);
    refreshColumns();
}

void LibraryModel::refreshColumns()
{
    for (int i = 0; i < kLibraryColumnCount; ++i)
        m_columnOf[size_t(i)] = FindLibraryColumn(LibraryColumns[size_t(i)].ColumnTitle, m_grid);
}

bool LibraryModel::add(TLibraryForSongsItem item)
{
    QString itemKey = key(item.FullPathAndFilename, item.CDDB_ID);
    if (m_keys.contains(itemKey))
        return false;
    m_keys.insert(std::move(itemKey));
    m_items.push_back(std::move(item));
    m_grid.setRows(count() + 1);
    fillRow(count() - 1);
    return true;
}

void LibraryModel::addAll(std::vector<TLibraryForSongsItem>&& items)
{
    // The same as adding one by one, with the grid grown once.
    const int first = count();
    m_items.reserve(m_items.size() + items.size());
    m_keys.reserve(qsizetype(m_items.size() + items.size()));
    for (TLibraryForSongsItem& item : items) {
        QString itemKey = key(item.FullPathAndFilename, item.CDDB_ID);
        if (m_keys.contains(itemKey))
            continue;
        m_keys.insert(std::move(itemKey));
        m_items.push_back(std::move(item));
    }
    items.clear();
    if (count() == first)
        return;
    m_grid.setRows(count() + 1);
    const GridCellBatch batch(m_grid);
    for (int i = first; i < count(); ++i)
        fillRow(i);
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
    const int32_t quarter = seconds / 900;
    auto offset = offsets.constFind(quarter);
    if (offset == offsets.constEnd())
        offset = offsets.insert(quarter, QDateTime::fromSecsSinceEpoch(qint64(quarter) * 900).offsetFromUtc());
    return locale.toString(QDateTime::fromSecsSinceEpoch(seconds, Qt::OffsetFromUTC, *offset), format);
}

} // namespace

QString LibraryLengthText(const QString& seconds)
{
    if (seconds.isEmpty())
        return {}; // the blank row of an empty grid
    int32_t minutes = 0, rest = 0;
    SecondsToMinSec(minutes, rest, pascal::StrToIntDef(seconds, 0));
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(rest, 2, 10, QLatin1Char('0'));
}

QString LibraryCellText(const TLibraryForSongsItem& item, int position, ID_Lib_Order_Indexes column)
{
    const QString& path = item.FullPathAndFilename;
    switch (column) {
    case idLib_Index: return QString::number(position);
    case idLib_ArtistName: return item.ArtistName;
    case idLib_AlbumName: return item.AlbumName;
    case idLib_TitleName: return item.TitleName;
    case idLib_TitleAlbumGenre: return item.TitleAlbumGenre;
    case idLib_TitleAlbumYear: return item.TitleAlbumYear;
    case idLib_TitleCDIndex: return QString::number(item.TitleCDIndex);
    case idLib_Filename: return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    case idLib_FileExtension: return ExtractFileExt(path);
    case idLib_FilePlaybackLength: return QString::number(item.FilePlaybackLength);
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

void LibraryModel::fillRow(int position)
{
    if (position < 0 || position >= count())
        return;
    for (int i = 0; i < kLibraryColumnCount; ++i)
        if (m_columnOf[size_t(i)] >= 0)
            m_grid.setCell(m_columnOf[size_t(i)], position + 1,
                           LibraryCellText(item(position), position, ID_Lib_Order_Indexes(i)));
}

int LibraryModel::itemOfRow(int gridRow) const
{
    if (gridRow < StringGridModel::FixedRows || gridRow >= m_grid.rows())
        return -1;
    const int32_t position = pascal::StrToIntDef(m_grid.cell(0, gridRow), -1);
    return position >= 0 && position < count() ? position : -1;
}

void LibraryModel::removeRow(int gridRow)
{
    const int position = itemOfRow(gridRow);
    if (position < 0)
        return;
    m_keys.remove(key(item(position).FullPathAndFilename, item(position).CDDB_ID));
    m_items.erase(m_items.begin() + position);
    const GridCellBatch batch(m_grid);
    DeleteGridRow(m_grid, gridRow);
    if (count() > 0)
        m_grid.setRows(count() + 1);
}

void LibraryModel::clear()
{
    m_items.clear();
    m_keys.clear();
    m_grid.setRows(2);
    m_grid.clearRow(1);
}

void LibraryModel::resetSort()
{
    m_sortAscending = false;
    m_sortedColumn = -1;
}

void LibraryModel::sortByColumn(int gridColumn)
{
    m_sortAscending = !m_sortAscending;
    SortStringGrid(m_grid, gridColumn, m_sortAscending);
    m_sortedColumn = gridColumn;
}

void LibraryModel::moveColumn(int from, int to)
{
    m_grid.moveColumn(from, to);
    columnMoved(from, to);
}

void LibraryModel::columnMoved(int from, int to)
{
    m_sortedColumn = MovedSortedColumn(m_sortedColumn, from, to);
    refreshColumns();
    StoreLibraryColumnOrder(m_grid);
}

} // namespace morvex
