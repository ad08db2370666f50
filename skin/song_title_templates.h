// Song titles made from a template with the placeholders "%01" to "%09": the main window's
// artist and title windows (FormatSongTitle) and the file names of converted CD tracks
// (FormatTitleTemplate).
//
// The templates read a few fields of a playlist entry; they take them as a SongTitleFields, so
// that any entry (a playlist item, the playing song, a library row) can be formatted.
#pragma once

#include <QString>
#include <stdexcept>

namespace morvex {

// The fields of a playlist entry that the placeholders stand for, named as in the entry.
struct SongTitleFields {
    QString TitleName;           // %01
    QString ArtistName;          // %02
    QString AlbumName;           // %03
    QString TitleAlbumYear;      // %04
    QString TitleAlbumGenre;     // %05
    QString FullPathAndFilename; // %06 (its file name), %07
    int TitleCDIndex = 0;        // %09 of the display form
};

// "%01" .. "%09" replaced in this order, each everywhere (case-sensitive), on the growing
// result; %08 is Number, the entry's place in the playlist counted from 1. The result becomes
// the Hint of control Id (the shown Text follows on the next timer tick).
void FormatSongTitle(int Id, const SongTitleFields& Item, const QString& Template, int Number);
// The same text without storing it (the playlist rows use this form too).
QString FormatSongTitleText(const SongTitleFields& Item, const QString& Template, int Number);

// For the file names of converted CD tracks: "%09" the track number from the file name (two
// digits at least), then "%01" .. "%05", then "%06" the file name without its extension; "%07"
// and "%08" stay. Raises TrackNumberError for a "%09" on a path that is no CD track.
void FormatTitleTemplate(const SongTitleFields& Item, const QString& Template, QString& Result);

class TrackNumberError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The 0-based track number of a CD track path "…/TrackNN.CDA" (4 for Track05.CDA): the file
// name without its last four characters and its first five. Raises TrackNumberError when the
// rest is no decimal integer.
int GetTrackNumberFromFileName(const QString& Path);

} // namespace morvex
