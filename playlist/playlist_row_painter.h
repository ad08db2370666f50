// Drawing one playlist row in the skin's colours and font: background (a colour, or the part
// of the skin's row picture under the row), the name text on the left and the length text
// right-aligned, both at the skin's text offset.
#pragma once

#include "core/settings_records.h"
#include "playlist/playlist_model.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>

class QPainter;

namespace morvex {

// What the drawing of every row shares, taken from the skin and the settings once per paint.
struct PlaylistRowStyle {
    QFont font;
    int textTopOffset = 0;
    const QImage* rowBitmap = nullptr; // the skin's row picture, or none
    bool bitmapEnabled = false;
    bool showCounter = true;
    PlayListBoxDrawOption drawOption = doSongNameAndArtist;
    QColor normalText, currentText, normalBackground, selectedBackground;
};

// The style of the current skin (playlist text settings, the row picture, the text offset) and
// the display settings, with the given font (the list's own, set from the skin).
PlaylistRowStyle CurrentPlaylistRowStyle(const QFont& listFont);

// One pass of drawing a row.
void DrawPlaylistItem(QPainter& painter, const PlaylistModel& list, int index, const QRect& rect, bool bitmapBackground,
                      const PlaylistRowStyle& style, const QColor& textColour, const QColor& backgroundColour);

// A row as the list draws it: the first pass in the normal background (the bitmap when the
// skin enables it), a second over it in the selection background when the row is selected;
// the current row's text in the "Current" colour.
void PaintPlaylistRow(QPainter& painter, const PlaylistModel& list, int index, const QRect& rect,
                      const PlaylistRowStyle& style);

// One text cell of the media library grid; only the text's start that the cell can show is laid out.
void DrawLibraryGridCell(QPainter& painter, const QRect& cell, const QString& text, const QString& fontName,
                         int fontSize, const QColor& textColour, const QColor& backgroundColour);
// The same in a font the caller holds (the grid's own, sized from the skin).
void DrawLibraryGridCell(QPainter& painter, const QRect& cell, const QString& text, const QFont& font,
                         const QColor& textColour, const QColor& backgroundColour);

} // namespace morvex
