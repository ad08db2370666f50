// The media library's grid on screen: a string grid over the program's library grid (which
// outlives every window), drawing only the rows in sight, so a library of 100,000 entries
// scrolls and sorts as fast as a small one. Cells take the skin's library text colours: data
// cells the normal ones, selected cells the selection background, the header row and the Index
// column the header colour; the Length column shows minutes and seconds, and the header of the
// sorted column carries the arrow glyph.
#pragma once

#include "core/string_grid.h"

namespace morvex {

class LibraryModel;

class LibraryGridView : public StringGrid {
public:
    explicit LibraryGridView(LibraryModel& library, QWidget* parent = nullptr);

    LibraryModel& Library() { return m_library; }

    // The text a cell shows (grid coordinates).
    QString DisplayText(int col, int row) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PaintHeader(QWidget& headerViewport);

    LibraryModel& m_library;
};

} // namespace morvex
