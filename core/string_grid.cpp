// String grid view; see string_grid.h.
#include "core/string_grid.h"

#include "core/visible_text.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

namespace morvex {

namespace {

// The style's own cell painting, given only the start of the text that the cell can show: the
// style lays out the whole text it gets before eliding it, at every repaint, and a cell of a
// damaged file may hold megabytes.
class VisibleTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base call fills the option from the model first. Only then is the text cut to what
    // option->rect, the cell's width at paint time, can show, so the style still elides the
    // shortened text as usual.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = VisibleTextStart(option->text, option->rect.width());
    }
};

} // namespace

// With no model supplied, the grid shows m_ownModel; the other constructor does all the setup.
StringGrid::StringGrid(QWidget* parent) : StringGrid(m_ownModel, parent) {}

// Grid rows count the column header as fixed rows: a grid row is the model's data row plus
// StringGridModel::FixedRows. The vertical header is hidden and never used to address rows.
StringGrid::StringGrid(StringGridModel& cells, QWidget* parent) : QTableView(parent), m_model(cells)
{
    setModel(&m_model);
    setItemDelegate(new VisibleTextDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setStretchLastSection(false);
    // Also makes the column header exactly one row high.
    SetDefaultRowHeight(m_rowHeight);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &StringGrid::HeaderClicked);
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, &StringGrid::SectionMovedByUser);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &StringGrid::SectionResizedByUser);
    // A negative column means every column's width changed, so all columns are re-applied.
    connect(&m_model, &StringGridModel::ColWidthChanged, this, [this](int col) {
        if (col >= 0) {
            ApplyWidth(col);
            return;
        }
        for (int c = 0; c < m_model.Cols(); ++c)
            ApplyWidth(c);
    });
    // New columns get their stored widths at once, so a column stored with width 0 starts hidden.
    connect(&m_model, &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex&, int first, int last) {
        for (int c = first; c <= last; ++c)
            ApplyWidth(c);
    });
    for (int c = 0; c < m_model.Cols(); ++c)
        ApplyWidth(c);
}

void StringGrid::SetDefaultRowHeight(int height)
{
    // Heights below 1 are clamped, so SetDefaultRowHeight(0) gives rows and a header 1 pixel high.
    m_rowHeight = std::max(height, 1);
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(m_rowHeight);
    horizontalHeader()->setFixedHeight(m_rowHeight);
}

void StringGrid::SetColumnMoving(bool allowed)
{
    horizontalHeader()->setSectionsMovable(allowed);
}

void StringGrid::SetRowSelect(bool rowSelect)
{
    setSelectionBehavior(rowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void StringGrid::SetEditable(bool editable)
{
    // The model and the edit triggers change together, so cells open an editor only when the model
    // allows editing.
    m_model.SetEditable(editable);
    setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed
                             : QAbstractItemView::NoEditTriggers);
}

void StringGrid::ApplyWidth(int col)
{
    // While this guard holds, the sectionResized signals sent by hiding or sizing a column are
    // ignored by SectionResizedByUser, so they are not written back to the model. A width of 0
    // hides the column without changing its header size.
    QScopedValueRollback guard(m_syncing, true);
    const int width = m_model.ColWidth(col);
    setColumnHidden(col, width == 0);
    if (width > 0)
        setColumnWidth(col, width);
}

void StringGrid::SectionMovedByUser(int logical, int oldVisual, int newVisual)
{
    // Moving the section back below sends sectionMoved again; the flag makes that second call
    // return here.
    if (m_syncing)
        return;
    {
        // Put the header back in data order; the model does the real move.
        QScopedValueRollback guard(m_syncing, true);
        // With the header kept in data order, visual positions equal model columns, so oldVisual
        // and newVisual can be used directly as model columns.
        horizontalHeader()->moveSection(newVisual, oldVisual);
    }
    Q_UNUSED(logical);
    const int from = oldVisual, to = newVisual;
    // A move into or out of the fixed columns has already been undone on screen and is dropped,
    // with no model change and no signal.
    if (from < StringGridModel::FixedCols || to < StringGridModel::FixedCols)
        return;
    m_model.MoveColumn(from, to);
    Q_EMIT ColumnMoved(from, to);
}

void StringGrid::SectionResizedByUser(int logical, int oldSize, int newSize)
{
    Q_UNUSED(oldSize);
    // Resizes caused by ApplyWidth are skipped, and so are resizes of hidden columns. The guard
    // also covers any width change the model sends back while it stores newSize.
    if (m_syncing || isColumnHidden(logical))
        return;
    QScopedValueRollback guard(m_syncing, true);
    m_model.SetColWidth(logical, newSize);
}

int StringGrid::CurrentCol() const
{
    const QModelIndex at = currentIndex();
    return at.isValid() ? at.column() : -1;
}

int StringGrid::CurrentRow() const
{
    const QModelIndex at = currentIndex();
    // Gives the grid row, which counts the fixed rows, or -1 when no cell is current.
    return at.isValid() ? at.row() + StringGridModel::FixedRows : -1;
}

void StringGrid::SetCurrentCell(int col, int row)
{
    // Takes a grid row. A row inside the fixed rows maps to a negative model row and so to an
    // invalid index.
    setCurrentIndex(m_model.index(row - StringGridModel::FixedRows, col));
}

int StringGrid::SelectionTop() const
{
    int top = -1;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        if (top < 0 || range.top() < top)
            top = range.top();
    // Gives the smallest top over all selected ranges as a grid row: data rows 3..5 give 3 +
    // FixedRows. With nothing selected it falls back to the current row, which may be -1.
    return top < 0 ? CurrentRow() : top + StringGridModel::FixedRows;
}

int StringGrid::SelectionBottom() const
{
    int bottom = -1;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        bottom = std::max(bottom, range.bottom());
    return bottom < 0 ? CurrentRow() : bottom + StringGridModel::FixedRows;
}

QRect StringGrid::CellRect(int col, int row) const
{
    // Gives an empty rectangle for anything out of range or hidden. Every fixed row gives the same
    // header rectangle, and all results are in the grid widget's own coordinates.
    if (col < 0 || col >= m_model.Cols() || row < 0 || row >= m_model.Rows() || isColumnHidden(col))
        return {};
    const QHeaderView* header = horizontalHeader();
    const int left = viewport()->x() + header->sectionViewportPosition(col);
    const int width = header->sectionSize(col);
    if (row < StringGridModel::FixedRows)
        return QRect(left, header->y(), width, header->height());
    const int dataRow = row - StringGridModel::FixedRows;
    return QRect(left, viewport()->y() + rowViewportPosition(dataRow), width, rowHeight(dataRow));
}

bool StringGrid::MouseToCell(QPoint point, int& col, int& row) const
{
    col = row = -1;
    const QHeaderView* header = horizontalHeader();
    // A hit on the header always reports grid row 0. The point is made relative to the header
    // before the column is looked up.
    if (header->isVisible() && header->geometry().contains(point)) {
        col = header->logicalIndexAt(point.x() - header->x());
        row = col >= 0 ? 0 : -1;
        return col >= 0;
    }
    if (!viewport()->geometry().contains(point))
        return false;
    // indexAt expects viewport coordinates, so the viewport's offset within the grid is taken off
    // first.
    const QModelIndex at = indexAt(point - viewport()->pos());
    if (!at.isValid())
        return false;
    col = at.column();
    row = at.row() + StringGridModel::FixedRows;
    return true;
}

} // namespace morvex
