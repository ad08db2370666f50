// The favourite stations of the Add-URL dialog; see url_favourites.h.
#include "playlist/url_favourites.h"

#include "core/grid_helpers.h"
#include "core/internet_address.h"
#include "core/program_paths.h"
#include "core/text_list_file.h"
#include "core/text_utils.h"
#include "core/ui_service.h"
#include "playlist/playlist_adding.h"

#include <algorithm>

namespace morvex {

namespace {

// Each value runs from its key up to the ";" terminator, which is why a ";" in a favourite is
// refused when it is typed.
const QString LinkKey = QStringLiteral("URLLink=");
const QString DescriptionKey = QStringLiteral("URLDescription=");
const QString Terminator = QStringLiteral(";");

constexpr int AddressCol = 1;
constexpr int DescriptionCol = 2;

// Title row, the favourites, and the empty row after them.
void SizeGridToList(StringGridModel& Grid)
{
    // With 3 favourites the grid gets 5 rows: the titles, rows 1 to 3, and the empty row 4.
    Grid.SetRows(URLFavourites.count + 2);
}

// value starts empty and is whatever GetKeyValueFromLine leaves in it; the line is taken by
// reference, so callers pass a copy.
QString ValueOf(QString& Line, const QString& Key)
{
    QString value;
    GetKeyValueFromLine(Line, Key, Terminator, value);
    return value;
}

// A valid internet address goes to the playlist; anything else is refused.
void AddAddressToPlaylist(const QString& Text, PlaylistModel& List)
{
    // The trimmed text is both what IsURL checks and what is added or reported, so surrounding
    // spaces neither fail the check nor reach the playlist.
    const QString address = Text.trimmed();
    if (IsURL(address))
        AddURLToPlayList(List, address);
    else
        ShowMessage(address + QStringLiteral(" is not a valid URL"));
}

} // namespace

QString URLFavouritesFileName()
{
    return ProgramFolder() + URLFavouritesFile;
}

void PrepareURLFavouritesGrid(StringGridModel& Grid)
{
    Grid.SetCols(3);
    Grid.SetCell(0, 0, QStringLiteral("Index"));
    Grid.SetCell(AddressCol, 0, QStringLiteral("URL of Internet Station"));
    Grid.SetCell(DescriptionCol, 0, QStringLiteral("Description"));
    Grid.SetColWidth(0, 44);
    Grid.SetColWidth(AddressCol, 320);
    Grid.SetColWidth(DescriptionCol, 200);
    SizeGridToList(Grid);
}

void LoadURLFavourites(StringGridModel& Grid)
{
    const ListFileTexts texts{QStringLiteral("File with URL Favourites (") + URLFavouritesFile
                                  + QStringLiteral(") is damaged"),
                              QStringLiteral("File with URL Favourites (") + URLFavouritesFile
                                  + QStringLiteral(") holds more than 99 favourites: the list keeps the first 99")};
    // A file that could not be loaded gives an empty list, which sets count to 0 and leaves only
    // the title row and the empty row.
    ParseURLFavouriteLines(LoadListFile(URLFavouritesFileName(), MaxURLFavourites, texts).value_or(QStringList()),
                           Grid);
}

void ParseURLFavouriteLines(const QStringList& Lines, StringGridModel& Grid)
{
    GridCellBatch batch(Grid);
    // At most 99 lines are used, even when more are passed in.
    const int count = std::min(int(Lines.size()), MaxURLFavourites);
    Grid.SetRows(count + 2);
    for (int i = 0; i < count; ++i) {
        QString line = Lines[i];
        URLFavouriteStructure& entry = URLFavourites.entries[size_t(i)];
        entry.address = ValueOf(line, LinkKey);
        entry.description = ValueOf(line, DescriptionKey);
        Grid.SetCell(0, i + 1, QString::number(i + 1));
        Grid.SetCell(AddressCol, i + 1, entry.address);
        Grid.SetCell(DescriptionCol, i + 1, entry.description);
    }
    URLFavourites.count = count;
    // The row after the last favourite may still hold the text of a longer list read before; with
    // 3 favourites it is row 4, cleared here.
    Grid.ClearRow(count + 1);
}

QString URLFavouriteLine(const URLFavouriteStructure& Favourite)
{
    // An address "a" and a description "b" give "URLLink=a;URLDescription=b;".
    return LinkKey + Favourite.address + Terminator + DescriptionKey + Favourite.description + Terminator;
}

bool SaveURLFavourites()
{
    QStringList lines;
    // Only the first count entries are written; entries past count may still hold old texts and
    // are left out.
    for (int i = 0; i < URLFavourites.count; ++i)
        lines << URLFavouriteLine(URLFavourites.entries[size_t(i)]);
    if (SaveListFile(URLFavouritesFileName(), lines))
        return true;
    ShowMessage(QStringLiteral("Error While Saving ") + URLFavouritesFile);
    return false;
}

bool SetURLFavouriteText(StringGridModel& Grid, int Col, int Row, QString Value)
{
    // Grid row 1 is entry 0, so the title row gives -1 and is refused, as is column 0.
    const int entry = Row - 1;
    if (entry < 0 || entry >= MaxURLFavourites || (Col != AddressCol && Col != DescriptionCol))
        return false;
    // Line breaks are removed so that the favourite still fits on one line of the file.
    Value.remove(QLatin1Char('\r'));
    Value.remove(QLatin1Char('\n'));
    // Rows 1 to count are favourites; row count + 1 is the empty row.
    const bool known = Row <= URLFavourites.count;
    // A cell editor closed on the empty row without typing makes no favourite.
    if (!known && Value.isEmpty())
        return false;
    URLFavouriteStructure& favourite = URLFavourites.entries[size_t(entry)];
    // The empty row's entry may still hold a favourite removed or read before: a new favourite
    // keeps only what is typed into it.
    if (!known && !Value.contains(Terminator))
        favourite = {};
    QString& stored = Col == AddressCol ? favourite.address : favourite.description;
    if (Value.contains(Terminator)) {
        ShowMessage(QStringLiteral("A favourite cannot hold \";\": ") + Value);
        // The entry keeps its old text; the empty row's cell is blanked instead.
        Grid.SetCell(Col, Row, known ? stored : QString());
        return false;
    }
    stored = Value;
    Grid.SetCell(Col, Row, Value);
    if (!known) {
        // Typed into the empty last row: a new favourite, and a new empty row below it.
        Grid.SetCell(0, Row, QString::number(Row));
        // With 3 favourites, typing in row 4 makes count 4, and the grid grows to 6 rows with row
        // 5 empty.
        URLFavourites.count = Row;
        SizeGridToList(Grid);
    }
    return true;
}

void RemoveURLFavouriteRow(StringGridModel& Grid, int Row)
{
    // The title row and the empty row have no favourite to remove.
    if (Row < 1 || Row > URLFavourites.count)
        return;
    DeleteGridRow(Grid, Row);
    // With 5 rows, deleting row 2 leaves 4 rows and so 2 favourites.
    URLFavourites.count = Grid.Rows() - 2;
    GridCellBatch batch(Grid);
    // The rows below the deleted one have moved up, so the numbers are rewritten and the list is
    // rebuilt from the grid's cells.
    for (int i = 0; i < URLFavourites.count; ++i) {
        Grid.SetCell(0, i + 1, QString::number(i + 1));
        URLFavourites.entries[size_t(i)] = {Grid.Cell(AddressCol, i + 1), Grid.Cell(DescriptionCol, i + 1)};
    }
}

void AddURLFavouriteToPlaylist(const StringGridModel& Grid, int Row, PlaylistModel& List)
{
    // Row 0 holds the titles and the last row is the empty one, so only the rows in between hold
    // favourites.
    if (Row >= 1 && Row < Grid.Rows() - 1)
        AddAddressToPlaylist(Grid.Cell(AddressCol, Row), List);
}

void AddTypedURLToPlaylist(const QString& Text, PlaylistModel& List)
{
    AddAddressToPlaylist(Text, List);
}

} // namespace morvex
