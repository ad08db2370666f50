// The cells of a string grid as the player's grids use them (media library, favourites):
// Rows() x Cols() texts where row 0 is the fixed header row holding the column titles and
// column 0 holds each row's record index. Column widths belong to the grid's data too (0
// hides a column), and moving a column moves its cells and width. For a Qt view the model
// shows row 0 as the horizontal header and rows 1.. as the view's rows 0..; rowCount() of
// the Qt interface therefore is Rows() - 1.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

namespace morvex {

class StringGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int FixedRows = 1;
    static constexpr int FixedCols = 1;
    static constexpr int DefaultColWidth = 64;

    explicit StringGridModel(QObject* parent = nullptr);

    // Grid size, counting the header row. Never below one row and one column; new cells are
    // empty, new columns DefaultColWidth wide.
    int Rows() const { return int(m_cells.size()); }
    int Cols() const { return m_cols; }
    void SetRows(int rows);
    void SetCols(int cols);

    // A cell outside the grid reads as "" and ignores writes.
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    // Empties every cell of a row.
    void ClearRow(int row);
    // Removes a row (not the header row); the rows after it move up.
    void RemoveGridRow(int row);
    // Puts old data row order[i] at row i + 1; order must be a permutation of 1..Rows()-1.
    void ReorderDataRows(const std::vector<int>& order);
    // Moves a column's cells and width from one place to another, the others shifting over.
    void MoveColumn(int from, int to);

    int ColWidth(int col) const;
    void SetColWidth(int col, int width);

    // Cell changes between these calls reach a view as one notice for the rectangle they span
    // (renumbering the Index cells of a large grid would otherwise be a notice per cell). Rows
    // added or removed meanwhile are announced at once as always. Calls nest.
    void BeginCellBatch();
    void EndCellBatch();

    void SetEditable(bool editable) { m_editable = editable; }

    // Qt model interface.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    // The user edited a cell through a view (grid coordinates).
    void CellEdited(int col, int row, const QString& text);
    // A column's width changed; -1: every column's (after a column move).
    void ColWidthChanged(int col);

private:
    void CellChanged(int col, int row);

    std::vector<std::vector<QString>> m_cells; // [row][col]
    std::vector<int> m_widths;
    int m_cols = 1;
    bool m_editable = false;
    int m_batchDepth = 0;
    int m_batchTop = 0, m_batchBottom = -1, m_batchLeft = 0, m_batchRight = -1;
};

// Holds a cell batch of a grid for its scope.
class GridCellBatch {
public:
    explicit GridCellBatch(StringGridModel& grid) : m_grid(grid) { m_grid.BeginCellBatch(); }
    ~GridCellBatch() { m_grid.EndCellBatch(); }
    GridCellBatch(const GridCellBatch&) = delete;
    GridCellBatch& operator=(const GridCellBatch&) = delete;

private:
    StringGridModel& m_grid;
};

} // namespace morvex
