// The Add-URL dialog's favourite stations: at most 99 addresses with a description each, kept
// in "morvex4urlfavourites.ini" in the program's folder, one line per favourite:
//     URLLink=<address>;URLDescription=<description>;
// and shown in the dialog's grid (row 0 the titles, rows 1..count the favourites numbered from
// 1 in column 0, then one empty row where a new favourite is typed). What is saved is the list
// itself, never the grid; a text that the line format cannot carry (a line break, a ";") never
// gets into the list, so a saved file always reads back to the same favourites.
#pragma once

#include "core/string_grid_model.h"
#include "playlist/playlist_model.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace morvex {

struct URLFavouriteStructure {
    QString address;
    QString description;
};

constexpr int MaxURLFavourites = 99;

struct URLFavouritesStructure {
    int32_t count = 0;
    std::array<URLFavouriteStructure, MaxURLFavourites> entries;
};

// The favourites of this run.
inline URLFavouritesStructure URLFavourites;

inline const QString URLFavouritesFile = QStringLiteral("morvex4urlfavourites.ini");
QString URLFavouritesFileName();

// The grid's three columns and their titles.
void PrepareURLFavouritesGrid(StringGridModel& Grid);

// Reads the file into the list and the grid; a missing or damaged file is reported and gives
// no favourites. A damaged file, or one with more than 99 favourites, is kept beside it before
// the next save replaces it (text_list_file.h).
void LoadURLFavourites(StringGridModel& Grid);
// Fills the list and the grid from the file's lines (at most the first 99).
void ParseURLFavouriteLines(const QStringList& Lines, StringGridModel& Grid);
// The file's line of one favourite.
QString URLFavouriteLine(const URLFavouriteStructure& Favourite);
// Writes the list to the file (through a temporary file), reporting a failure.
bool SaveURLFavourites();

// A cell of the grid was edited (column 1 the address, 2 the description): the list follows.
// Typing in the empty last row makes a new, numbered favourite and a new empty row (an empty text
// there makes none). A line break
// in the text is dropped; a text holding ";" is refused with a message and the cell shows the
// stored text again. True when the text was stored.
bool SetURLFavouriteText(StringGridModel& Grid, int Col, int Row, QString Value);

// Deletes the favourite of a grid row, renumbering the rest.
void RemoveURLFavouriteRow(StringGridModel& Grid, int Row);

// The address of a favourite row to the playlist (not the empty last row). A text that is not
// an internet address is refused with "<text> is not a valid URL".
void AddURLFavouriteToPlaylist(const StringGridModel& Grid, int Row, PlaylistModel& List);
// A typed address to the playlist, with the same check; the address is trimmed first.
void AddTypedURLToPlaylist(const QString& Text, PlaylistModel& List);

} // namespace morvex
