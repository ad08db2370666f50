// String grid cells; see string_grid_model.h.
#include "core/string_grid_model.h"

#include <algorithm>

namespace morvex {

// Starts as a 1x1 grid holding only the header row's column 0 at the default width, so the
// one-row, one-column minimum holds from the start.
StringGridModel::StringGridModel(QObject* parent)
    : QAbstractTableModel(parent), m_cells(1, std::vector<QString>(1)), m_widths(1, DefaultColWidth)
{
}

void StringGridModel::SetRows(int rows)
{
    // Clamping to FixedRows keeps the header row from ever being removed.
    rows = std::max(rows, FixedRows);
    const int old = this->Rows();
    if (rows > old) {
        // Qt rows are grid rows minus FixedRows; growing from 3 to 5 grid rows announces Qt rows
        // 2..3.
        beginInsertRows({}, old - FixedRows, rows - FixedRows - 1);
        // Each new row gets m_cols empty cells so every row stays as wide as the grid.
        m_cells.resize(size_t(rows), std::vector<QString>(size_t(m_cols)));
        endInsertRows();
    } else if (rows < old) {
        beginRemoveRows({}, rows - FixedRows, old - FixedRows - 1);
        m_cells.resize(size_t(rows));
        endRemoveRows();
    }
}

void StringGridModel::SetCols(int cols)
{
    cols = std::max(cols, 1);
    const int old = m_cols;
    if (cols == old)
        return;
    // Qt needs the begin notice before the storage changes and the matching end notice after it,
    // so the direction is chosen twice around the resize.
    if (cols > old)
        beginInsertColumns({}, old, cols - 1);
    else
        beginRemoveColumns({}, cols, old - 1);
    for (auto& row : m_cells)
        row.resize(size_t(cols));
    // Shrinking drops the widths of the removed columns; growing gives new columns
    // DefaultColWidth.
    m_widths.resize(size_t(cols), DefaultColWidth);
    m_cols = cols;
    if (cols > old)
        endInsertColumns();
    else
        endRemoveColumns();
    // Every remaining header section is announced again after the resize.
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, cols - 1);
}

QString StringGridModel::Cell(int col, int row) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= m_cols)
        return {};
    return m_cells[size_t(row)][size_t(col)];
}

void StringGridModel::SetCell(int col, int row, const QString& text)
{
    if (row < 0 || row >= Rows() || col < 0 || col >= m_cols)
        return;
    QString& target = m_cells[size_t(row)][size_t(col)];
    // Writing the same text returns early, so no change notice goes out.
    if (target == text)
        return;
    target = text;
    CellChanged(col, row);
}

void StringGridModel::CellChanged(int col, int row)
{
    // Row 0 is not a Qt row, so a header cell change reaches views as a header notice and never
    // joins a batch.
    if (row < FixedRows) {
        Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
    } else if (m_batchDepth > 0) {
        // An empty rectangle (bottom above top) starts at this cell; otherwise it widens, so cells
        // (2,5) then (4,3) give rows 3..5 and columns 2..4.
        if (m_batchBottom < m_batchTop) {
            m_batchTop = m_batchBottom = row;
            m_batchLeft = m_batchRight = col;
        } else {
            m_batchTop = std::min(m_batchTop, row);
            m_batchBottom = std::max(m_batchBottom, row);
            m_batchLeft = std::min(m_batchLeft, col);
            m_batchRight = std::max(m_batchRight, col);
        }
    } else {
        const QModelIndex at = index(row - FixedRows, col);
        Q_EMIT dataChanged(at, at);
    }
}

void StringGridModel::BeginCellBatch()
{
    // Only the outermost Begin empties the rectangle, by putting its bottom just above its top.
    if (m_batchDepth++ == 0)
        m_batchBottom = m_batchTop - 1;
}

void StringGridModel::EndCellBatch()
{
    // Returns on an unmatched End, an inner End, or a batch in which no data cell changed.
    if (m_batchDepth == 0 || --m_batchDepth > 0 || m_batchBottom < m_batchTop)
        return;
    // Rows removed meanwhile may have shortened the grid below the rectangle.
    const int bottom = std::min(m_batchBottom, Rows() - 1);
    const int right = std::min(m_batchRight, m_cols - 1);
    // After removals the rectangle can lie wholly outside the grid, and then no notice is sent.
    if (bottom >= m_batchTop && right >= m_batchLeft)
        Q_EMIT dataChanged(index(m_batchTop - FixedRows, m_batchLeft), index(bottom - FixedRows, right));
}

void StringGridModel::ClearRow(int row)
{
    if (row < 0 || row >= Rows())
        return;
    // Each cell goes through SetCell, so every non-empty cell sends its own notice unless a batch
    // is open.
    for (int col = 0; col < m_cols; ++col)
        SetCell(col, row, QString());
}

void StringGridModel::RemoveGridRow(int row)
{
    if (row < FixedRows || row >= Rows())
        return;
    // The Qt row is the grid row minus FixedRows.
    beginRemoveRows({}, row - FixedRows, row - FixedRows);
    m_cells.erase(m_cells.begin() + row);
    endRemoveRows();
}

void StringGridModel::ReorderDataRows(const std::vector<int>& order)
{
    if (int(order.size()) != Rows() - FixedRows)
        return;
    std::vector<std::vector<QString>> reordered;
    reordered.reserve(order.size());
    std::vector<bool> used(m_cells.size(), false);
    for (int old : order) {
        // An out-of-range or repeated index returns before m_cells is touched, so a bad order
        // leaves the grid as it was.
        if (old < FixedRows || old >= Rows() || used[size_t(old)])
            return;
        used[size_t(old)] = true;
        reordered.push_back(m_cells[size_t(old)]);
    }
    // On a 4-row grid, order {3,1,2} puts old row 3 at row 1 and old rows 1 and 2 below it.
    std::move(reordered.begin(), reordered.end(), m_cells.begin() + FixedRows);
    if (Rows() > FixedRows)
        Q_EMIT dataChanged(index(0, 0), index(Rows() - FixedRows - 1, m_cols - 1));
}

void StringGridModel::MoveColumn(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= m_cols || to >= m_cols)
        return;
    // Qt names the destination as the column before which the moved one lands.
    beginMoveColumns({}, from, from, {}, to > from ? to + 1 : to);
    // For from 1 to 3, [a,b,c,d] becomes [a,c,d,b]; for from 3 to 1, it becomes [a,d,b,c].
    auto move = [&](auto& items) {
        if (from < to)
            std::rotate(items.begin() + from, items.begin() + from + 1, items.begin() + to + 1);
        else
            std::rotate(items.begin() + to, items.begin() + from, items.begin() + from + 1);
    };
    for (auto& row : m_cells)
        move(row);
    // Widths move the same way, so each width stays with its column.
    move(m_widths);
    endMoveColumns();
    Q_EMIT headerDataChanged(Qt::Horizontal, std::min(from, to), std::max(from, to));
    Q_EMIT ColWidthChanged(-1);
}

int StringGridModel::ColWidth(int col) const
{
    // An out-of-range column reads as width 0, as a hidden column does.
    return col >= 0 && col < m_cols ? m_widths[size_t(col)] : 0;
}

void StringGridModel::SetColWidth(int col, int width)
{
    // A negative width is stored as 0; an unchanged width sends no signal.
    if (col < 0 || col >= m_cols || m_widths[size_t(col)] == std::max(width, 0))
        return;
    m_widths[size_t(col)] = std::max(width, 0);
    Q_EMIT ColWidthChanged(col);
}

int StringGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Rows() - FixedRows;
}

int StringGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // Qt row 0 is grid row 1.
    return Cell(index.column(), index.row() + FixedRows);
}

bool StringGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !m_editable)
        return false;
    const int row = index.row() + FixedRows;
    const QString text = value.toString();
    SetCell(index.column(), row, text);
    // CellEdited goes out for every accepted edit, even one whose text equals the old one and so
    // sent no dataChanged.
    Q_EMIT CellEdited(index.column(), row, text);
    return true;
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return Cell(section, 0);
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Column 0 is never editable.
    if (m_editable && index.column() >= FixedCols)
        f |= Qt::ItemIsEditable;
    return f;
}

} // namespace morvex
