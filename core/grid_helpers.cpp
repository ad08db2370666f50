// List and grid helpers; see grid_helpers.h.
#include "core/grid_helpers.h"

#include "core/pascal_string.h"
#include "core/ui_service.h"

#include <QAbstractItemView>
#include <QCollator>
#include <QCursor>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <algorithm>

namespace morvex {

namespace {

// Tolerance in pixels on either side of a column's right edge within which a point still counts as
// on that border.
constexpr int kBorderSlack = 5;

// False when the text is not a whole number, so callers can skip cells that hold no index.
bool ReadIndex(const QString& text, int32_t& value)
{
    return pascal::TryStrToInt(text, value);
}

} // namespace

// Takes the lowest row among all selected indexes, so several selected columns of one row still
// give that row once, whatever order they were selected in.
int32_t FirstSelectedIndex(const QAbstractItemView& ListBox)
{
    const QItemSelectionModel* selection = ListBox.selectionModel();
    if (!selection)
        return -1;
    int32_t first = -1;
    for (const QModelIndex& index : selection->selectedIndexes())
        if (first < 0 || index.row() < first)
            first = index.row();
    return first;
}

void AskIntegerInRange(const QString& Caption, int32_t& Value, int32_t Min, int32_t Max)
{
    const QString prompt = QStringLiteral("Valid values are between %1......%2").arg(Min).arg(Max);
    // A cancelled prompt gives no answer, and a non-number or out-of-range answer is ignored, so
    // Value changes only on a valid entry: with Min 1 and Max 10, "12" keeps the old value.
    const std::optional<QString> answer = Ui().InputText(Caption, prompt, QString::number(Value));
    int32_t number = 0;
    if (answer && pascal::TryStrToInt(*answer, number) && number >= Min && number <= Max)
        Value = number;
}

void DeleteGridRow(StringGridModel& Grid, int32_t Row)
{
    // Nothing happens for a header row, a grid without data rows, or a column-0 cell that is not
    // an index of at least zero.
    const int fixed = StringGridModel::FixedRows;
    int32_t n = 0;
    if (Row < fixed || Grid.Rows() <= fixed || !ReadIndex(Grid.Cell(0, Row), n) || n < 0)
        return;
    // The last row repeated after the others moved up is dropped unless it is the only data
    // row, which is then only emptied.
    const int oldRows = Grid.Rows();
    if (oldRows > fixed + 1)
        Grid.RemoveGridRow(Row);
    else
        Grid.ClearRow(Row);
    // Starts at row 1, past the header. With oldRows 5 and n 2, cells holding 2 or 3 become 1 and
    // 2.
    for (int r = 1; r < Grid.Rows(); ++r) {
        int32_t v = 0;
        if (ReadIndex(Grid.Cell(0, r), v) && n <= v && v < oldRows - 1)
            Grid.SetCell(0, r, QString::number(v - 1));
    }
}

void AutoSizeGridColumn(int32_t Col, int32_t& NewWidth, StringGrid& Grid)
{
    const StringGridModel& cells = Grid.Cells();
    const QFontMetrics metrics(Grid.font());
    int widest = 0;
    for (int r = 0; r < cells.Rows(); ++r)
        widest = std::max(widest, metrics.horizontalAdvance(cells.Cell(Col, r)));
    // The width is read back from the model rather than reported as widest + 5.
    Grid.Cells().SetColWidth(Col, widest + 5);
    NewWidth = Grid.Cells().ColWidth(Col);
    // Repaints the grid so the new width shows at once.
    Grid.viewport()->update();
}

bool AutoSizeGridColumnsAt(QPoint Point, int32_t& Col, int32_t& NewWidth, StringGrid& Grid)
{
    int32_t row = -1, width = 0;
    // Only a point on a header border counts: a point at or below the default row height is in the
    // data rows.
    if (!GridCellBorderAt(Point.x(), Point.y(), Col, row, width, Grid) || Point.y() >= Grid.DefaultRowHeight())
        return false;
    AutoSizeGridColumn(Col, NewWidth, Grid);
    return true;
}

void GridCellAt(int32_t X, int32_t Y, int32_t& Col, int32_t& Row, int32_t& CellWidth, const StringGrid& Grid)
{
    int col = -1, row = -1;
    Grid.MouseToCell(QPoint(X, Y), col, row);
    Col = col;
    Row = row;
    // Measured from the grid's own rectangle for the found cell.
    CellWidth = Grid.CellRect(col, row).width();
}

bool GridCellBorderAt(int32_t X, int32_t Y, int32_t& Col, int32_t& Row, int32_t& CellWidth, const StringGrid& Grid)
{
    // Probing 5 pixels to the left lets a point just right of a border still find the column whose
    // edge it is.
    GridCellAt(X - kBorderSlack, Y, Col, Row, CellWidth, Grid);
    if (Row != 0)
        return false;
    const QRect cell = Grid.CellRect(Col, Row);
    const int right = cell.left() + cell.width();
    return right - kBorderSlack < X && X < right + kBorderSlack;
}

void GridCellUnderMouse(const StringGrid& Grid, int32_t& Col, int32_t& Row)
{
    int32_t width = 0;
    // The cursor's screen position is mapped into grid coordinates before the hit test.
    const QPoint at = Grid.mapFromGlobal(QCursor::pos());
    GridCellAt(at.x(), at.y(), Col, Row, width, Grid);
}

void SortStringGrid(StringGridModel& Grid, int32_t Col, bool Ascending)
{
    static const QString kTag = QStringLiteral(";freedb_SORTING_ID=");
    const int rows = Grid.Rows();
    // Fewer than two data rows, or a column out of range, leaves the grid as it is.
    if (rows <= StringGridModel::FixedRows + 1 || Col < 0 || Col >= Grid.Cols())
        return;
    // The secondary column: the first to the right whose width is not -1 (every width here).
    int c2 = Col;
    for (int c = Col + 1; c < Grid.Cols(); ++c)
        if (Grid.ColWidth(c) != -1) {
            c2 = c;
            break;
        }
    // Keys carry the old row number, so equal texts sort by its decimal text.
    struct Key {
        QString text;
        int row;
    };
    std::vector<Key> keys;
    keys.reserve(size_t(rows - 1));
    for (int r = 1; r < rows; ++r) {
        QString text = Grid.Cell(Col, r);
        if (Col != Grid.Cols() - 1 && c2 != Col)
            text += Grid.Cell(c2, r);
        // The tag and old row number make every key unique, so ties between equal texts are
        // settled by the row number's text.
        keys.push_back({text + kTag + QString::number(r), r});
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        const int c = collator.compare(a.text, b.text);
        // A case-insensitive tie falls back to a plain comparison, which orders by letter case and
        // then by the appended row number.
        return c != 0 ? c < 0 : a.text < b.text;
    });
    std::vector<int> order(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        order[Ascending ? i : keys.size() - 1 - i] = keys[i].row;
    Grid.ReorderDataRows(order);
}

} // namespace morvex
