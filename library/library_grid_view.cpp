// The library grid on screen; see library_grid_view.h.
#include "library/library_grid_view.h"

#include "library/library_model.h"
#include "playlist/playlist_row_painter.h"
#include "skin/skin_bitmap_copy.h"
#include "skin/skin_text_settings.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QStyledItemDelegate>

#include <algorithm>

namespace morvex {

namespace {

constexpr int kGlyphWidth = 15;

QColor Colour(int32_t toolkitColour)
{
    return ToolkitColourToQColor(toolkitColour);
}

// Paints each data cell itself: the view asks only for the cells in sight.
class LibraryCellDelegate : public QStyledItemDelegate {
public:
    explicit LibraryCellDelegate(LibraryGridView& grid) : QStyledItemDelegate(&grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const DatabaseTextSettingsRecord& s = DatabaseTextSettings;
        const int row = index.row() + StringGridModel::FixedRows;
        int32_t background = s.NormalBG;
        // The blank row an empty library keeps is no entry: its index cell is no header either.
        if (index.column() < StringGridModel::FixedCols && m_grid.Library().Count() > 0)
            background = s.Headers;
        else if (option.state & QStyle::State_Selected)
            background = s.SelectedBG;
        DrawLibraryGridCell(*painter, option.rect, m_grid.DisplayText(index.column(), row), m_grid.font(),
                            Colour(s.Normal), Colour(background));
    }

private:
    LibraryGridView& m_grid;
};

// The arrow glyphs "5" (up) and "6" (down) of the symbol font the arrow was designed in, drawn
// as the triangles they are: that font is not found on every desktop.
void PaintSortArrow(QPainter& painter, const QRect& box, bool ascending, const QColor& colour, const QColor& background)
{
    painter.fillRect(box, background);
    if (box.width() < 5)
        return;
    const int half = std::max(2, std::min(box.width(), box.height()) / 4);
    const QPoint centre = box.center();
    const int base = ascending ? half / 2 + 1 : -(half / 2 + 1); // the tip lies opposite
    const QPolygon triangle({QPoint(centre.x() - half, centre.y() + base), QPoint(centre.x() + half, centre.y() + base),
                             QPoint(centre.x(), centre.y() - base)});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(triangle);
    painter.restore();
}

} // namespace

LibraryGridView::LibraryGridView(LibraryModel& library, QWidget* parent)
    : StringGrid(library.Grid(), parent), m_library(library)
{
    setObjectName(QStringLiteral("CDDatabaseStringGrid"));
    setFont(QFont(QStringLiteral("Tahoma")));
    SetDefaultRowHeight(18);
    SetRowSelect(true);
    SetColumnMoving(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setShowGrid(false);
    setWordWrap(false);
    setItemDelegate(new LibraryCellDelegate(*this));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->viewport()->installEventFilter(this);
}

QString LibraryGridView::DisplayText(int col, int row) const
{
    const QString text = Cells().Cell(col, row);
    if (row >= StringGridModel::FixedRows && col == m_library.ColumnOf(idLib_FilePlaybackLength))
        return LibraryLengthText(text);
    return text;
}

bool LibraryGridView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == horizontalHeader()->viewport()) {
        PaintHeader(*horizontalHeader()->viewport());
        return true;
    }
    return StringGrid::eventFilter(watched, event);
}

// The header row as fixed cells: the header colour, and in the sorted column the text narrowed
// by the glyph's width and the arrow in the last 15 pixels.
void LibraryGridView::PaintHeader(QWidget& headerViewport)
{
    const DatabaseTextSettingsRecord& s = DatabaseTextSettings;
    const QHeaderView& header = *horizontalHeader();
    QPainter painter(&headerViewport);
    painter.fillRect(headerViewport.rect(), Colour(s.NormalBG));
    for (int col = 0; col < Cells().Cols(); ++col) {
        if (header.isSectionHidden(col))
            continue;
        QRect cell(header.sectionViewportPosition(col), 0, header.sectionSize(col), header.height());
        if (cell.right() < 0 || cell.left() > headerViewport.width())
            continue;
        const bool sorted = col == m_library.SortedColumn();
        QRect textCell = cell;
        if (sorted)
            textCell.setWidth(std::max(0, cell.width() - kGlyphWidth));
        DrawLibraryGridCell(painter, textCell, Cells().Cell(col, 0), font(), Colour(s.Normal), Colour(s.Headers));
        if (sorted)
            PaintSortArrow(painter,
                           QRect(textCell.right() + 1, cell.top(), cell.width() - textCell.width(), cell.height()),
                           m_library.SortGlyph() == QLatin1String("5"), Colour(s.Normal), Colour(s.Headers));
    }
}

} // namespace morvex
