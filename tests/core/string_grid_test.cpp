// The string grid: header row 0, index column 0, data-moving columns, and the grid helpers.
#include "core/grid_helpers.h"
#include "core/string_grid.h"
#include "core/visible_text.h"
#include "tests/support/recording_ui_service.h"

#include <QCursor>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QListWidget>
#include <QProxyStyle>
#include <QStyleOptionViewItem>
#include <gtest/gtest.h>

#include <algorithm>

using namespace morvex;
using namespace morvex::test;

namespace {

// Fills a grid from rows of cells; rows[0] is the header.
void Fill(StringGridModel& grid, const std::vector<QStringList>& rows)
{
    // The column count comes from the header row, rows[0].
    grid.SetCols(int(rows[0].size()));
    grid.SetRows(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[size_t(r)].size()); ++c)
            grid.SetCell(c, r, rows[size_t(r)][c]);
}

// Reads back every cell in grid coordinates, row 0 being the header.
std::vector<QStringList> Rows(const StringGridModel& grid)
{
    std::vector<QStringList> rows;
    for (int r = 0; r < grid.Rows(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.Cols(); ++c)
            row << grid.Cell(c, r);
        rows.push_back(row);
    }
    return rows;
}

// The returned list starts with the column's header cell.
QStringList Column(const StringGridModel& grid, int col)
{
    QStringList out;
    for (int r = 0; r < grid.Rows(); ++r)
        out << grid.Cell(col, r);
    return out;
}

} // namespace

TEST(StringGridModel, RowZeroIsTheHeaderOfTheView)
{
    StringGridModel grid;
    Fill(grid, {{"Index", "Artist"}, {"0", "Abba"}, {"1", "Yes"}});
    // The view sees the three grid rows less the header: a view row r is grid row r + 1.
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Artist");
    // View index (1, 1) is grid cell column 1, row 2.
    EXPECT_EQ(grid.data(grid.index(1, 1), Qt::DisplayRole).toString(), "Yes");
    // A cell outside the grid reads as empty text.
    EXPECT_EQ(grid.Cell(5, 5), "");
    grid.SetRows(0);
    EXPECT_EQ(grid.Rows(), 1); // the header row always stays
    EXPECT_EQ(grid.Cell(0, 0), "Index");
}

TEST(StringGridModel, EditsReportGridCoordinates)
{
    StringGridModel grid;
    Fill(grid, {{"Index", "URL", "Description"}, {"1", "", ""}});
    // View index (0, 1) is grid cell column 1, row 1.
    EXPECT_FALSE(grid.setData(grid.index(0, 1), "http://x", Qt::EditRole)); // not editable yet
    grid.SetEditable(true);
    EXPECT_FALSE(grid.flags(grid.index(0, 0)).testFlag(Qt::ItemIsEditable)); // the index column
    std::vector<std::tuple<int, int, QString>> edits;
    QObject::connect(&grid, &StringGridModel::CellEdited,
                     [&](int c, int r, const QString& t) { edits.emplace_back(c, r, t); });
    EXPECT_TRUE(grid.setData(grid.index(0, 1), "http://x", Qt::EditRole));
    EXPECT_EQ(grid.Cell(1, 1), "http://x");
    ASSERT_EQ(edits.size(), 1u);
    // The signal gives the grid column and row (1, 1), not the view's row 0.
    EXPECT_EQ(edits[0], std::make_tuple(1, 1, QString("http://x")));
}

TEST(StringGridModel, ACellBatchReachesViewsAsOneNotice)
{
    StringGridModel grid;
    Fill(grid, {{"Index", "A", "B"}, {"0", "", ""}, {"1", "", ""}, {"2", "", ""}, {"3", "", ""}, {"4", "", ""}});
    std::vector<std::pair<QModelIndex, QModelIndex>> notices;
    QObject::connect(&grid, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& a, const QModelIndex& b) { notices.emplace_back(a, b); });
    int removed = 0, headers = 0;
    QObject::connect(&grid, &QAbstractItemModel::rowsRemoved, [&] { ++removed; });
    QObject::connect(&grid, &QAbstractItemModel::headerDataChanged, [&] { ++headers; });
    {
        // Batches nest: only when the outermost one ends are the changed cells announced.
        const GridCellBatch outer(grid);
        grid.SetCell(2, 2, "x");
        {
            const GridCellBatch inner(grid);
            grid.SetCell(1, 4, "y");
        }
        EXPECT_TRUE(notices.empty()); // the inner batch is part of the outer one
        grid.SetCell(1, 0, "Title");
        // A header cell change is announced through headerDataChanged at once, not held back for
        // the batch.
        EXPECT_EQ(headers, 1); // the header row is announced at once
        // Removing a row is announced at once as well and does not end the batch.
        grid.RemoveGridRow(5);
        EXPECT_EQ(removed, 1);
        EXPECT_TRUE(notices.empty());
    }
    ASSERT_EQ(notices.size(), 1u);
    // The notice is the rectangle around the cells changed in data rows, (2, 2) and (1, 4): grid
    // rows 2 to 4 are view rows 1 to 3, and columns 1 to 2.
    EXPECT_EQ(notices[0].first, grid.index(1, 1)); // grid rows 2..4, columns 1..2
    EXPECT_EQ(notices[0].second, grid.index(3, 2));
    {
        // A batch with no cell changed sends no notice.
        const GridCellBatch nothing(grid);
    }
    EXPECT_EQ(notices.size(), 1u);
    // A batch whose rows were all removed says nothing of them.
    {
        const GridCellBatch batch(grid);
        grid.SetCell(1, 4, "z");
        // Cutting the grid to three rows drops row 4, the only row this batch changed.
        grid.SetRows(3);
    }
    EXPECT_EQ(notices.size(), 1u);
}

TEST(GridHelpers, DeleteGridRowRenumbersTheIndexColumn)
{
    // Six data rows numbered 0 to 5 in a sorted order; the row numbered 3 goes.
    StringGridModel grid;
    Fill(grid, {{"Index", "Artist"}, {"5", "e"}, {"0", "a"}, {"3", "x"}, {"1", "b"}, {"4", "d"}, {"2", "c"}});
    // Grid row 3 holds the index 3; it is removed, and every index above 3 drops by one (5 to 4, 4
    // to 3) while 0, 1 and 2 stay.
    DeleteGridRow(grid, 3);
    EXPECT_EQ(Rows(grid), (std::vector<QStringList>{
                              {"Index", "Artist"}, {"4", "e"}, {"0", "a"}, {"1", "b"}, {"3", "d"}, {"2", "c"}}));

    // The last data row is emptied, not removed; the header and guards hold.
    StringGridModel one;
    Fill(one, {{"Index", "Artist"}, {"0", "a"}});
    // With a single data row left, the row is blanked, so the grid still has a header and one row.
    DeleteGridRow(one, 1);
    EXPECT_EQ(Rows(one), (std::vector<QStringList>{{"Index", "Artist"}, {"", ""}}));

    StringGridModel guarded;
    Fill(guarded, {{"Index", "Artist"}, {"x", "a"}, {"-1", "b"}, {"0", "c"}});
    const auto before = Rows(guarded);
    // None of these rows can be deleted; each call leaves the grid as it was.
    for (int row : {0, 1, 2, 9}) // header, unreadable index, negative index, outside
        DeleteGridRow(guarded, row);
    EXPECT_EQ(Rows(guarded), before);
}

TEST(GridHelpers, SortKeepsTheHeaderAndOrdersEqualKeysByRowText)
{
    StringGridModel grid;
    std::vector<QStringList> rows{{"Index", "Artist", "Album"}};
    // Ten data rows indexed 0 to 9, all "zz" except the five rows set below.
    for (int r = 1; r <= 10; ++r)
        rows.push_back({QString::number(r - 1), "zz", "x"});
    rows[2] = {"1", "same", "album"};
    rows[10] = {"9", "same", "album"};
    rows[3] = {"2", "apple", ""};
    rows[4] = {"3", "Banana", ""};
    rows[5] = {"4", "cherry", ""};
    Fill(grid, rows);

    SortStringGrid(grid, 1, true);
    // The order ignores case: "apple" before "Banana" before "cherry", which plain code-point
    // order would not give, and the header stays in row 0.
    EXPECT_EQ(Column(grid, 1).mid(0, 6), QStringList({"Artist", "apple", "Banana", "cherry", "same", "same"}));
    // The two "same" rows are equal in both column 1 and column 2; this pins which of them comes
    // first.
    EXPECT_EQ(grid.Cell(0, 4), "9"); // old row 10 ahead of old row 2
    EXPECT_EQ(grid.Cell(0, 5), "1");
    EXPECT_EQ(grid.Cell(2, 0), "Album");

    SortStringGrid(grid, 1, false);
    EXPECT_EQ(Column(grid, 1).mid(0, 2), QStringList({"Artist", "zz"}));
    // Descending puts the five "zz" rows first and the three fruits last, reversed; the header
    // again stays first.
    EXPECT_EQ(Column(grid, 1).mid(8), QStringList({"cherry", "Banana", "apple"}));
}

TEST(GridHelpers, SortUsesTheNextColumnAsSecondKey)
{
    StringGridModel grid;
    Fill(grid, {{"Index", "Artist", "Album", "Year"},
                {"0", "Abba", "Waterloo", "1974"},
                {"1", "Abba", "Arrival", "1976"},
                {"2", "Yes", "Fragile", "1971"}});
    SortStringGrid(grid, 1, true);
    // Both Abba rows tie on column 1, so column 2 decides: "Arrival" (index 1) before "Waterloo"
    // (index 0), then "Yes".
    EXPECT_EQ(Column(grid, 0), QStringList({"Index", "1", "0", "2"}));
    // Sorting on column 3 has no column after it to use as a second key.
    SortStringGrid(grid, 3, true); // the last column has no second key
    EXPECT_EQ(Column(grid, 3), QStringList({"Year", "1971", "1974", "1976"}));
}

TEST(StringGridView, ColumnsMoveInTheDataAndWidthsFollow)
{
    StringGrid grid;
    Fill(grid.Cells(), {{"Index", "Artist", "Album"}, {"0", "Abba", "Arrival"}});
    grid.Cells().SetColWidth(1, 120);
    // A width of 0 hides the column in the view.
    grid.Cells().SetColWidth(2, 0); // hidden
    EXPECT_TRUE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.columnWidth(1), 120);

    grid.SetColumnMoving(true);
    std::vector<std::pair<int, int>> moves;
    QObject::connect(&grid, &StringGrid::ColumnMoved, [&](int f, int t) { moves.emplace_back(f, t); });
    // The move is made in the data, so the header row reads Album, Artist afterwards, the width of
    // 120 moves with Artist to column 2, and the view's visual order is put back so each visual
    // index equals its column.
    grid.horizontalHeader()->moveSection(1, 2); // as a drag of the header would
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(Rows(grid.Cells())[0], QStringList({"Index", "Album", "Artist"}));
    EXPECT_EQ(grid.Cells().ColWidth(2), 120);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(grid.horizontalHeader()->visualIndex(c), c);
    // The hidden width of Album now sits in column 1.
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_EQ(grid.columnWidth(2), 120);

    // A move of the index column is refused: no data moves and no ColumnMoved is sent.
    grid.horizontalHeader()->moveSection(0, 2); // the index column stays first
    EXPECT_EQ(grid.Cells().Cell(0, 0), "Index");
    EXPECT_EQ(moves.size(), 1u);

    // A width the user sets in the view is written back into the grid's column widths.
    grid.horizontalHeader()->resizeSection(2, 90); // the user drags a border
    EXPECT_EQ(grid.Cells().ColWidth(2), 90);
}

TEST(StringGridView, HitTestsAndAutoSize)
{
    StringGrid grid;
    grid.SetDefaultRowHeight(18);
    Fill(grid.Cells(), {{"Index", "Artist"}, {"0", "A rather long artist name"}, {"1", "Yes"}});
    grid.Cells().SetColWidth(0, 40);
    grid.Cells().SetColWidth(1, 60);
    grid.resize(300, 200);
    grid.show();

    // CellRect takes grid coordinates, so row 0 is the header, drawn 18 pixels high like the rows
    // set by SetDefaultRowHeight.
    const QRect header = grid.CellRect(1, 0);
    EXPECT_EQ(header.height(), 18);
    EXPECT_EQ(header.width(), 60);
    int32_t col = -9, row = -9, width = -9;
    // The point gives the column, the grid row and the width of that column.
    GridCellAt(header.left() + 3, header.top() + 3, col, row, width, grid);
    EXPECT_EQ(std::make_tuple(col, row, width), std::make_tuple(1, 0, 60));
    const QRect data = grid.CellRect(1, 2);
    GridCellAt(data.center().x(), data.center().y(), col, row, width, grid);
    EXPECT_EQ(std::make_tuple(col, row), std::make_tuple(1, 2));
    // Outside every cell the result is -1, -1 and width 0.
    GridCellAt(290, 190, col, row, width, grid); // below and right of every cell
    EXPECT_EQ(std::make_tuple(col, row, width), std::make_tuple(-1, -1, 0));

    const int border = header.left() + header.width(); // right edge of "Artist"
    // A point 4 pixels either side of the right edge of the header cell counts as its border,
    // while one 10 pixels inside does not; data rows have no border to hit.
    EXPECT_TRUE(GridCellBorderAt(border + 4, header.top() + 2, col, row, width, grid));
    EXPECT_EQ(col, 1);
    EXPECT_TRUE(GridCellBorderAt(border - 4, header.top() + 2, col, row, width, grid));
    EXPECT_FALSE(GridCellBorderAt(border - 10, header.top() + 2, col, row, width, grid));
    EXPECT_FALSE(GridCellBorderAt(border, data.top() + 2, col, row, width, grid)); // not the header

    int32_t newWidth = 0;
    ASSERT_TRUE(AutoSizeGridColumnsAt(QPoint(border + 1, header.top() + 2), col, newWidth, grid));
    // The new width is the widest text in the column, here the long artist name, plus 5 pixels.
    const int expected = QFontMetrics(grid.font()).horizontalAdvance("A rather long artist name") + 5;
    EXPECT_EQ(col, 1);
    EXPECT_EQ(newWidth, expected);
    EXPECT_EQ(grid.columnWidth(1), expected);
    // Only a point on a header border starts an automatic size.
    EXPECT_FALSE(AutoSizeGridColumnsAt(QPoint(data.center()), col, newWidth, grid));

    QCursor::setPos(grid.mapToGlobal(data.center()));
    // Placing the cursor can fail on some platforms, so the check runs only when the cursor landed
    // where it was put.
    if (grid.mapFromGlobal(QCursor::pos()) == data.center()) { // the platform can place the cursor
        GridCellUnderMouse(grid, col, row);
        EXPECT_EQ(std::make_tuple(col, row), std::make_tuple(1, 2));
    }
}

// The application's style, noting the texts of the cells it is asked to draw.
class CellTextStyle : public QProxyStyle {
public:
    // Notes the text of each item view cell before passing the drawing on, so the test sees
    // exactly the text the style was given.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
            item && element == CE_ItemViewItem)
            texts << item->text;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    // mutable because drawControl is const.
    mutable QStringList texts;
};

TEST(StringGridView, ACellHandsTheStyleOnlyTheStartOfTheTextThatItCanShow)
{
    CellTextStyle style;
    StringGrid grid;
    grid.setStyle(&style);
    // 1 << 20 = 1,048,576 characters, far more than a 200-pixel cell can show.
    const QString huge = QString(1 << 20, u'w');
    Fill(grid.Cells(), {{"Index", "URL"}, {"1", huge}, {"2", "short"}});
    grid.Cells().SetColWidth(1, 200);
    grid.resize(400, 200);
    QImage image(grid.size(), QImage::Format_ARGB32_Premultiplied);
    // Rendering into an image makes the grid paint its cells without being shown on screen.
    grid.render(&image);
    ASSERT_TRUE(style.texts.contains("short"));
    const auto cut =
        std::find_if(style.texts.begin(), style.texts.end(), [](const QString& t) { return t.startsWith(u'w'); });
    ASSERT_NE(cut, style.texts.end());
    // The cell's own rectangle is a little narrower than its column (the grid line).
    EXPECT_LE(cut->size(), VisibleCharacterBudget(200));
    // The text handed over fits the budget of the cell's own rectangle, which lies between 190 and
    // the column's 200 pixels.
    EXPECT_GE(cut->size(), VisibleCharacterBudget(190));
}

TEST(StringGridView, CursorAndSelectionInGridRows)
{
    StringGrid grid;
    grid.SetRowSelect(true);
    Fill(grid.Cells(), {{"Index", "Artist"}, {"0", "a"}, {"1", "b"}, {"2", "c"}});
    // SetCurrentCell and the getters use grid coordinates, header included.
    grid.SetCurrentCell(1, 2);
    EXPECT_EQ(grid.CurrentCol(), 1);
    EXPECT_EQ(grid.CurrentRow(), 2);
    // View rows 1 and 2 are selected, which are grid rows 2 and 3 below.
    grid.selectionModel()->select(QItemSelection(grid.Cells().index(1, 0), grid.Cells().index(2, 1)),
                                  QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(grid.SelectionTop(), 2);
    EXPECT_EQ(grid.SelectionBottom(), 3);
}

TEST(GridHelpers, FirstSelectedIndex)
{
    QListWidget list;
    list.addItems({"a", "b", "c", "d"});
    list.setSelectionMode(QAbstractItemView::MultiSelection);
    // With nothing selected the result is -1.
    EXPECT_EQ(FirstSelectedIndex(list), -1);
    list.item(3)->setSelected(true);
    list.item(1)->setSelected(true);
    // The lowest selected row is returned, not the first one selected: row 3 was selected before
    // row 1.
    EXPECT_EQ(FirstSelectedIndex(list), 1);
}

TEST(GridHelpers, AskIntegerInRangeTakesOnlyValidAnswers)
{
    UiRecorder ui;
    struct {
        std::optional<QString> answer;
        int32_t result;
    } cases[] = {{"75", 75},         {"150", 40}, {"-1", 40},   {"abc", 40},
                 {std::nullopt, 40}, {"0", 0},    {"100", 100}, {" 7", 7}};
    for (const auto& c : cases) {
        int32_t value = 40;
        ui->inputAnswers.push_back(c.answer);
        AskIntegerInRange("Volume", value, 0, 100);
        EXPECT_EQ(value, c.result) << (c.answer ? c.answer->toStdString() : "cancel");
    }
    ASSERT_FALSE(ui->inputs.empty());
    EXPECT_EQ(ui->inputs[0].caption, "Volume");
    EXPECT_EQ(ui->inputs[0].prompt, "Valid values are between 0......100");
    // The dialog opens with the current value as its text.
    EXPECT_EQ(ui->inputs[0].initialText, "40");
}
