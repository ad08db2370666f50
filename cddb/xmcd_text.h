// The xmcd text of a freedb entry: reading words of protocol lines, the value rules that fill
// an entry from reply or file lines, the placeholder entry for an unknown disc, and the xmcd
// escapes. Free of the network and of files, so the rules are tested on their own.
#pragma once

#include "cddb/cddb_entry.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <stdexcept>

namespace morvex {

// An error the freedb client raises to its caller (shown by the toolkit's handler).
class CDDBError : public std::runtime_error {
public:
    explicit CDDBError(const QString& Message) : std::runtime_error(Message.toStdString()) {}
    QString Text() const { return QString::fromStdString(what()); }
};

// Words separated by single blanks: the first WordIndex words are dropped (each time up to and
// including the first blank); then the rest of the line, or the text before the next blank
// (so the last word of a line comes back empty unless the rest is wanted).
QString GetWordField(const QString& Line, int WordIndex, bool RestWanted);
inline QString GetServerLineField(const QString& Line, int WordIndex, bool RestWanted)
{
    return GetWordField(Line, WordIndex, RestWanted);
}

QString CDDBSpacesToPlus(const QString& Text);
QString CDDBSpacesToUnderscore(const QString& Text);
// Every occurrence of Character removed, then trailing blanks and line breaks trimmed.
QString StripCharacter(QChar Character, const QString& Text);
// The xmcd escapes: backslash -> "\\", line break (LF, CR LF or CR) -> "\n", tab -> "\t"; "/"
// is plain text. Unescaping reads those three back in one pass and leaves any other backslash
// as it is, so unescaping an escaped text gives the text back (line breaks as LF).
QString EscapeXmcdText(const QString& Text);
QString UnescapeXmcdText(const QString& Text);

// Lines as a text list splits them: at CR LF, LF or CR; a final line break ends the last line.
QStringList SplitXmcdLines(const QString& Text);
// The value after the first "=" of the first line named Name (compared without regard to
// case); "" when there is none.
QString XmcdValue(const QStringList& Lines, const QString& Name);

// For every line containing Prefix anywhere, the text after it, joined without separators;
// with FirstOnly the first such line ends the search. Nothing is unescaped.
QString GetXmcdPrefixedValue(const QStringList& Lines, const QString& Prefix, bool FirstOnly);

// A disc has at most 99 tracks; longer title lists from a server are cut there.
inline constexpr int kMaxCDTracks = 99;

// The track frame offsets listed after the comment line HeaderLine ("# Track frame offsets:"):
// each following line with everything up to its first "#" dropped and trimmed, up to the first
// that leaves nothing. End gets that line's index (Lines.size() when the list never ends).
QStringList XmcdFrameOffsets(const QStringList& Lines, qsizetype HeaderLine, qsizetype& End);

// The track count of a query text (its second word). Raises CDDBError when it is not a number
// from 0 to 99.
int XmcdTrackCount(const QString& QueryString);

// Fills Entry from xmcd lines (a read reply with its status line and ".", or a local file):
// RawLines, Category (second word of the first line; one of the eleven categories is stored in
// its lower-case spelling), Revision, SubmittedVia, DiscID := DiscID, DGENRE, DYEAR, DTITLE
// split into artist and title at its first " / ", TTITLE0.., EXTD and EXTTn. A keyword repeated
// on several lines (DTITLE, TTITLEn, EXTD, EXTTn) gives its values joined in order.
// The titles run up to the first missing TTITLE line, or the first empty one past the disc's
// track count (the entry's frame offsets, else the entry's QueryString when it is the same
// disc's): an empty title of one of the disc's tracks keeps its track's place.
void ParseXmcdEntry(TCDDBEntry& Entry, const QStringList& Lines, const QString& DiscID);

// Empties the entry for a disc the service does not know, keeping DiscID and QueryString:
// "Unknown Title", "Unknown Artist", "Track 1".."Track n", n empty extended track texts, and
// every other field empty. Raises CDDBError when QueryString has no track count.
void ClearCDDBEntry(TCDDBEntry& Entry);

// The xmcd text of a submission built from the entry and its QueryString, lines joined with
// line feeds. Missing track titles and extended texts are sent empty. Raises CDDBError when
// QueryString has no track count.
QString BuildXmcdSubmission(const TCDDBEntry& Entry);

} // namespace morvex
