// The playlist and library searches; see playlist_search.h.
#include "playlist/playlist_search.h"

#include "core/ui_service.h"

#include <algorithm>

namespace morvex {

namespace {

// Only a to z are folded: the search has always compared the other letters as they stand.
QString UpperCaseAsciiLetters(const QString& text)
{
    // The copy is folded in place; the caller's text is left unchanged.
    QString upper = text;
    for (QChar& c : upper) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    }
    return upper;
}

void TellSearchResult(const QString& Text, bool Found, QWidget* Owner)
{
    MessageRequest request;
    request.caption = QStringLiteral("Information");
    request.text =
        QStringLiteral("Search String '") + Text + (Found ? QStringLiteral("' Found") : QStringLiteral("' NOT Found"));
    request.icon = MessageIcon::Information;
    request.buttons = mbOk;
    request.owner = Owner;
    Ui().Message(request);
}

// Any field number other than artist, title or album searches the full path.
const QString& PlaylistSearchKey(const TPlayListBoxItem& item, int Field)
{
    switch (Field) {
    case psfArtist: return item.ArtistName;
    case psfTitle: return item.TitleName;
    case psfAlbum: return item.AlbumName;
    default: return item.FullPathAndFilename;
    }
}

} // namespace

bool SearchTextMatches(const QString& Key, const QString& Text)
{
    // QString::contains with an empty text returns true, so an empty search matches the first row.
    return UpperCaseAsciiLetters(Key).contains(UpperCaseAsciiLetters(Text));
}

int SearchPlaylist(PlaylistModel& List, int Field, const QString& Text, int Start, QWidget* Owner)
{
    const int rows = List.Count();
    if (rows == 0)
        return -1;
    int row = 0;
    // For example, with 10 rows and row 4 the first selected, the search starts at row 5. With row
    // 9 selected, or none, it starts at 10, which the next check turns back to 0.
    if (Start == pssFromCurrent) {
        const int first = List.FirstSelected();
        row = first < 0 ? rows : first + 1;
    }
    if (row >= rows)
        row = 0;
    for (; row < rows; ++row) {
        if (!SearchTextMatches(PlaylistSearchKey(List.Item(row), Field), Text))
            continue;
        // The update object lives until the return, so it spans both selection changes.
        PlaylistUpdate update(List);
        const int first = List.FirstSelected();
        if (first >= 0)
            List.SetSelected(first, false);
        List.SetSelected(row, true);
        return row;
    }
    // Success gives no message here; only a miss is reported.
    TellSearchResult(Text, false, Owner);
    return -1;
}

bool SearchLibrary(const StringGridModel& Grid, GridCursor& Cursor, int Col, const QString& Text, QWidget* Owner)
{
    // Row 0 holds the column titles, never an entry: a grid without a cursor starts at row 1.
    for (int row = std::max(Cursor.row + 1, StringGridModel::FixedRows); row < Grid.Rows(); ++row) {
        if (SearchTextMatches(Grid.Cell(Col, row), Text)) {
            Cursor = {Col, row};
            TellSearchResult(Text, true, Owner);
            return true;
        }
    }
    // On a miss the cursor stays where it was.
    TellSearchResult(Text, false, Owner);
    return false;
}

} // namespace morvex
