// A string grid on screen: a Qt table view over a StringGridModel, its own or one that outlives
// it (the media library keeps its grid while no window shows it). Row 0 of the
// model is the header, as high as a data row; column 0 is an ordinary, non-movable column.
// Dragging a header section moves the column in the data (the view never keeps a visual
// order of its own), and widths set by the user go back into the model. A cell hands the style
// only the start of its text that it can show (visible_text.h). Coordinates are those of the
// grid widget itself, header included, as the grid helpers expect.
#pragma once

#include "core/string_grid_model.h"

#include <QRect>
#include <QTableView>

namespace morvex {

class StringGrid : public QTableView {
    Q_OBJECT
public:
    explicit StringGrid(QWidget* parent = nullptr);
    // A view of a model that lives longer than the view.
    explicit StringGrid(StringGridModel& cells, QWidget* parent = nullptr);

    StringGridModel& Cells() { return m_model; }
    const StringGridModel& Cells() const { return m_model; }

    int DefaultRowHeight() const { return m_rowHeight; }
    void SetDefaultRowHeight(int height);

    void SetColumnMoving(bool allowed);
    void SetRowSelect(bool rowSelect);
    void SetEditable(bool editable);

    // The cursor cell in grid coordinates (row 1 is the first data row); -1 when none.
    int CurrentCol() const;
    int CurrentRow() const;
    void SetCurrentCell(int col, int row);
    // First and last data row of the selection; the cursor row when nothing is selected.
    int SelectionTop() const;
    int SelectionBottom() const;

    // The rectangle of a cell in grid coordinates; empty for a cell outside the grid.
    QRect CellRect(int col, int row) const;
    // The cell under a point in grid coordinates; false (and -1, -1) when there is none.
    bool MouseToCell(QPoint point, int& col, int& row) const;

Q_SIGNALS:
    // A column header was clicked.
    void HeaderClicked(int col);
    // The user moved a column; the model has already moved it.
    void ColumnMoved(int from, int to);

private:
    void ApplyWidth(int col);
    void SectionMovedByUser(int logical, int oldVisual, int newVisual);
    void SectionResizedByUser(int logical, int oldSize, int newSize);

    StringGridModel m_ownModel;
    StringGridModel& m_model;
    int m_rowHeight = 24;
    bool m_syncing = false;
};

} // namespace morvex
