// Row texts (times, counters, empty tags, addresses, shortened paths) and the drawing of rows
// in the skin's colours, with and without the row picture.
#include "playlist/playlist_row_painter.h"
#include "playlist/playlist_row_text.h"
#include "skin/skin_bitmaps.h"
#include "skin/skin_text_settings.h"
#include "tests/playlist/playlist_fixtures.h"

#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

namespace {
// Every character one pixel wide.
int CharWidth(const QString& text)
{
    return int(text.size());
}
} // namespace

TEST(PlaylistRow, LengthAndCounterTexts)
{
    struct {
        int32_t length;
        QString text;
    } cases[] = {{0, " [00:00] "},     {59, " [00:59] "}, {61, " [01:01] "},   {3599, " [59:59] "},
                 {6000, " [100:00] "}, {-1, " [00:00] "}, {-3000, " [00:00] "}};
    for (const auto& c : cases)
        EXPECT_EQ(PlaylistLengthText(c.length), c.text) << c.length;
    EXPECT_EQ(PlaylistCounterText(0, true), "1. ");
    EXPECT_EQ(PlaylistCounterText(41, true), "42. ");
    EXPECT_EQ(PlaylistCounterText(0, false), "");
}

TEST(PlaylistRow, NameTexts)
{
    TPlayListBoxItem song = Item("/music/rock/band/song.mp3");
    song.ArtistName = "Band";
    song.TitleName = "Song";
    const TPlayListBoxItem noTags = Item("/music/x.ogg");
    const TPlayListBoxItem address = Item("http://radio.example/live/stream.mp3");
    struct {
        const TPlayListBoxItem* item;
        PlayListBoxDrawOption option;
        bool counter;
        int width;
        QString text;
    } cases[] = {
        {&song, doSongNameAndArtist, true, 100, "1. Band - Song"},
        {&noTags, doSongNameAndArtist, true, 100, "1.  - "}, // empty tags as they stand
        {&noTags, doSongNameAndArtist, false, 100, " - "},
        {&song, doOnlyFileName, true, 100, "1. song.mp3"},
        {&address, doOnlyFileName, false, 100, "http://radio.example/live/stream.mp3"},
        {&song, doFullPathAndFileName, false, 100, "/music/rock/band/song.mp3"},
        {&song, doFullPathAndFileName, false, 20, "/.../band/song.mp3"},
        {&song, doFullPathAndFileName, false, 14, "/.../song.mp3"},
        {&song, doFullPathAndFileName, false, 12, ".../song.mp3"},
        {&song, doFullPathAndFileName, false, 5, "song.mp3"},
        {&song, doFullPathAndFileName, true, 23, "1. /.../band/song.mp3"}, // the counter takes room
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaylistNameText(*c.item, 0, c.option, c.counter, c.width, CharWidth), c.text) << c.width;
}

// A hostile file's texts (a 1 MiB title, a path of a hundred thousand folders) are cut to what
// the row can show before anything is measured: no text longer than the row's budget of
// characters reaches the width function, and a path is shortened in a few measurements.
TEST(PlaylistRow, LongTextsAreCutBeforeTheyAreMeasured)
{
    qsizetype longestMeasured = 0;
    int measurements = 0;
    const TextWidthFunction width = [&](const QString& text) {
        longestMeasured = std::max(longestMeasured, text.size());
        ++measurements;
        return int(text.size());
    };
    const int rowWidth = 100;
    const qsizetype budget = VisibleCharacterBudget(rowWidth);

    TPlayListBoxItem item = Item("/music/" + QString(1 << 20, u'p') + ".mp3");
    item.ArtistName = QString(1 << 20, u'a');
    item.TitleName = "Song";
    for (const PlayListBoxDrawOption option : {doFullPathAndFileName, doOnlyFileName, doSongNameAndArtist}) {
        const QString text = PlaylistNameText(item, 0, option, true, rowWidth, width);
        EXPECT_LE(text.size(), budget) << option;
        EXPECT_TRUE(text.startsWith(option == doSongNameAndArtist ? "1. aaa" : "1. ")) << option;
    }
    EXPECT_LE(longestMeasured, budget);

    // Many short folders: the first shortening that fits, found in a few measurements.
    QString deep = "/m";
    for (int i = 0; i < 100000; ++i)
        deep += "/f";
    deep += "/song.mp3";
    longestMeasured = 0;
    measurements = 0;
    EXPECT_EQ(MinimizePathToWidth(deep, 40, width), "/.../" + QString("f/").repeated(13) + "song.mp3");
    EXPECT_LE(longestMeasured, VisibleCharacterBudget(40));
    EXPECT_LE(measurements, 40);

    // A surrogate pair at the budget's end is not split.
    const QString emoji = QString(budget - 1, u'x') + QString::fromUtf8("\U0001F3B5") + "tail";
    EXPECT_EQ(VisibleTextStart(emoji, rowWidth), QString(budget - 1, u'x'));
    EXPECT_EQ(VisibleTextStart(u"short", rowWidth), "short");
}

namespace {

struct RowPicture {
    QImage image{200, 64, QImage::Format_ARGB32};
    PlaylistRowStyle style;

    RowPicture()
    {
        style.font = QFont("Sans");
        style.font.setPixelSize(10);
        style.font.setStyleStrategy(QFont::NoAntialias); // text pixels in the pen colour exactly
        style.normalText = Qt::white;
        style.currentText = Qt::yellow;
        style.normalBackground = QColor(0, 0, 80);
        style.selectedBackground = QColor(0, 120, 0);
        image.fill(Qt::black);
    }
    // Does any pixel of the row band have this colour?
    bool RowHas(int top, const QColor& colour) const
    {
        for (int y = top; y < top + 16; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == colour)
                    return true;
        return false;
    }
};

} // namespace

TEST(PlaylistRow, RowsInTheSkinsColours)
{
    PlaylistModel list;
    FillRows(list, 4);
    list.SetCurrentIndex(1);
    list.SetSelected(2, true);
    RowPicture picture;
    {
        QPainter painter(&picture.image);
        for (int row = 0; row < 4; ++row)
            PaintPlaylistRow(painter, list, row, QRect(0, row * 16, 200, 16), picture.style);
    }
    EXPECT_EQ(picture.image.pixelColor(0, 0), picture.style.normalBackground);
    EXPECT_EQ(picture.image.pixelColor(0, 32), picture.style.selectedBackground);
    EXPECT_TRUE(picture.RowHas(0, Qt::white));
    EXPECT_FALSE(picture.RowHas(0, Qt::yellow));
    EXPECT_TRUE(picture.RowHas(16, Qt::yellow)); // the current row
    EXPECT_FALSE(picture.RowHas(16, Qt::white));
    EXPECT_EQ(picture.image.pixelColor(199, 48), picture.style.normalBackground);
}

TEST(PlaylistRow, RowPictureShowsWhereItReachesTheRow)
{
    PlaylistModel list;
    FillRows(list, 3);
    list.SetSelected(0, true);
    QImage bitmap(200, 20, QImage::Format_ARGB32);
    bitmap.fill(QColor(200, 0, 0));
    RowPicture picture;
    picture.style.rowBitmap = &bitmap;
    picture.style.bitmapEnabled = true;
    {
        QPainter painter(&picture.image);
        for (int row = 0; row < 3; ++row)
            PaintPlaylistRow(painter, list, row, QRect(0, row * 16, 200, 16), picture.style);
    }
    EXPECT_EQ(picture.image.pixelColor(0, 2), picture.style.selectedBackground); // no picture when selected
    EXPECT_EQ(picture.image.pixelColor(0, 17), QColor(200, 0, 0));               // picture at the row's place
    EXPECT_EQ(picture.image.pixelColor(0, 33), picture.style.normalBackground);  // row starts below the picture
}

TEST(PlaylistRow, LibraryGridCellFillsAndClipsToItsCell)
{
    QImage image(60, 20, QImage::Format_ARGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        DrawLibraryGridCell(painter, QRect(10, 2, 20, 16), "WWWWWWWWWW", "Sans", 9, Qt::white, QColor(0, 0, 90));
    }
    EXPECT_EQ(image.pixelColor(10, 2), QColor(0, 0, 90));
    bool textInside = false;
    for (int y = 2; y < 18; ++y)
        for (int x = 10; x < 30; ++x)
            textInside |= image.pixelColor(x, y) != QColor(0, 0, 90);
    EXPECT_TRUE(textInside);
    for (int y = 0; y < 20; ++y) // nothing beyond the cell, however long the text
        EXPECT_EQ(image.pixelColor(35, y), QColor(Qt::black)) << y;
}
