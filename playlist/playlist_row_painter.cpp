// Drawing playlist rows; see playlist_row_painter.h.
#include "playlist/playlist_row_painter.h"

#include "playlist/playlist_row_text.h"
#include "skin/skin_bitmap_copy.h"
#include "skin/skin_bitmaps.h"
#include "skin/skin_parameters.h"
#include "skin/skin_text_settings.h"

#include <QFontMetrics>
#include <QPainter>

namespace morvex {

// Builds the style from the skin and the settings. A stored draw method outside the range from
// doFullPathAndFileName to doSongNameAndArtist falls back to song name and artist, so a damaged
// setting still gives a valid choice.
PlaylistRowStyle CurrentPlaylistRowStyle(const QFont& listFont)
{
    const PlaylistTextSettingsRecord& s = PlaylistTextSettings;
    PlaylistRowStyle style;
    style.font = listFont;
    style.textTopOffset = SkinParameters.PlaylistEditorForm_PlayListBoxFontTopOffset1;
    // The style keeps only the address of the skin's picture, not a copy of it.
    style.rowBitmap = &SkinBitmap(SkinPicture::Playlist_ListBoxImage);
    style.bitmapEnabled = s.BitmapEnabled;
    style.showCounter = Options_PlayListBoxShowCounter.Value;
    const int32_t option = Options_PlayListBoxDrawMethod.Value;
    style.drawOption = option >= doFullPathAndFileName && option <= doSongNameAndArtist ? PlayListBoxDrawOption(option)
                                                                                        : doSongNameAndArtist;
    style.normalText = ToolkitColourToQColor(s.Normal);
    style.currentText = ToolkitColourToQColor(s.Current);
    style.normalBackground = ToolkitColourToQColor(s.NormalBG);
    style.selectedBackground = ToolkitColourToQColor(s.SelectedBG);
    return style;
}

// An index outside the list still gets its background and the length text " [00:00] " (length -1),
// with an empty name. The length box is sized first, so the name gets whatever width is left.
void DrawPlaylistItem(QPainter& painter, const PlaylistModel& list, int index, const QRect& rect, bool bitmapBackground,
                      const PlaylistRowStyle& style, const QColor& textColour, const QColor& backgroundColour)
{
    painter.fillRect(rect, backgroundColour);
    // The row picture lies under the list as one image: each row shows the part at its own
    // place, as long as the picture reaches down to the row.
    if (bitmapBackground && style.rowBitmap && !style.rowBitmap->isNull() && style.rowBitmap->height() >= rect.top())
        painter.drawImage(rect.topLeft(), *style.rowBitmap, rect);
    painter.setFont(style.font);
    painter.setPen(textColour);

    const QFontMetrics metrics(style.font);
    const auto width = [&metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    const bool hasRow = list.ValidRow(index);
    const QString lengthText = PlaylistLengthText(hasRow ? list.Item(index).FilePlaybackLength : -1);
    // The length text is right-aligned with a 2-pixel margin. For example, with rect.right() 199
    // and a length text 60 pixels wide, the box starts at 199 - 60 - 2 = 137.
    const QRect lengthBox(QPoint(rect.right() - width(lengthText) - 2, rect.top()), rect.bottomRight());
    // The name box ends 2 pixels before the length box, at 135 in the example above, so the two
    // texts never touch.
    const QRect nameBox(rect.topLeft(), QPoint(lengthBox.left() - 2, rect.bottom()));
    // The name is drawn 2 pixels in from the box's left edge, so 2 pixels are taken off its width
    // budget.
    const QString name = hasRow ? PlaylistNameText(list.Item(index), index, style.drawOption, style.showCounter,
                                                   nameBox.width() - 2, width)
                                : QString();

    // Both texts share one baseline: the row top, plus the skin's offset, plus the font's ascent.
    const int baseline = rect.top() + style.textTopOffset + metrics.ascent();
    // Saving and restoring around the clip rectangles keeps the clipping from reaching later
    // drawing on the same painter.
    painter.save();
    painter.setClipRect(nameBox);
    painter.drawText(nameBox.left() + 2, baseline, name);
    painter.setClipRect(lengthBox);
    painter.drawText(lengthBox.left(), baseline, lengthText);
    painter.restore();
}

void PaintPlaylistRow(QPainter& painter, const PlaylistModel& list, int index, const QRect& rect,
                      const PlaylistRowStyle& style)
{
    // The current row keeps its "Current" text colour in both passes, including when it is also
    // selected.
    const QColor& text = index == list.CurrentIndex() ? style.currentText : style.normalText;
    DrawPlaylistItem(painter, list, index, rect, style.bitmapEnabled, style, text, style.normalBackground);
    // ValidRow is checked first, so IsSelected is only asked about rows that exist. The second
    // pass skips the bitmap, so the selection colour covers the whole row, and the text is drawn
    // again on top.
    if (list.ValidRow(index) && list.IsSelected(index))
        DrawPlaylistItem(painter, list, index, rect, false, style, text, style.selectedBackground);
}

void DrawLibraryGridCell(QPainter& painter, const QRect& cell, const QString& text, const QString& fontName,
                         int fontSize, const QColor& textColour, const QColor& backgroundColour)
{
    QFont font(fontName);
    // A size of zero or less keeps QFont's default point size.
    if (fontSize > 0)
        font.setPointSize(fontSize);
    DrawLibraryGridCell(painter, cell, text, font, textColour, backgroundColour);
}

void DrawLibraryGridCell(QPainter& painter, const QRect& cell, const QString& text, const QFont& font,
                         const QColor& textColour, const QColor& backgroundColour)
{
    painter.fillRect(cell, backgroundColour);
    painter.setFont(font);
    painter.setPen(textColour);
    painter.save();
    painter.setClipRect(cell);
    // The baseline sits one pixel above the cell's top plus the ascent. VisibleTextStart limits
    // the text to the start that fits the cell's width.
    painter.drawText(cell.left() + 2, cell.top() - 1 + QFontMetrics(font).ascent(),
                     VisibleTextStart(text, cell.width()));
    painter.restore();
}

} // namespace morvex
