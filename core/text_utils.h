// Small text rules used across the player: replacing placeholders, minutes and seconds,
// key=value; pairs in list files, a file name's extension and a display title made from it.
#pragma once

#include <QString>
#include <cstdint>

namespace morvex {

// Replaces occurrences of Find in Text, left to right. When Replace is shorter than Find,
// every search starts again at the beginning; otherwise it goes on after the text just
// inserted, so that a replacement joining with its neighbours into Find (a tag ending in "%0"
// before the "1" of a template) cannot grow the text without end. When Replace itself
// contains Find (compared the same way), only the first occurrence is replaced, so the
// replacement cannot feed itself. An empty Find changes nothing.
void ReplaceAllText(QString& Text, const QString& Find, const QString& Replace, bool CaseSensitive);

// Total < 0 gives 0:0; otherwise whole minutes (not limited to 59 or 99) and the rest.
void SecondsToMinSec(int32_t& Minutes, int32_t& Seconds, int64_t Total);
// A negative part gives 0; otherwise 60 * Minutes + Seconds.
void MinSecToSeconds(int32_t Minutes, int32_t Seconds, int64_t& Total);

// When Line begins with Key (ignoring case): Value is the text after Key up to the first
// Terminator, Line loses everything up to and including that Terminator, and the result is
// true. Without a Terminator Value is empty and Line keeps its text. When Line does not begin
// with Key: Value is empty, Line is unchanged, false.
bool GetKeyValueFromLine(QString& Line, const QString& Key, const QString& Terminator, QString& Value);

// The extension of the last path component, from its last dot, with the dot; "" when none.
QString ExtractFileExt(const QString& FileName);
// Artist and title from a file name: the name without folder and extension split at its
// first "-"; each non-empty part trimmed with its first letter upper-cased (ASCII only); an
// empty part becomes "Unknown Artist" / "Untitled".
void MakeDisplayTitle(const QString& FileName, QString& Artist, QString& Title);

// Orders names as a file manager shows them: runs of digits compare by their numbers
// ("Track2" before "Track10"), the rest letter by letter without regard to case; names equal
// that way fall back to their plain order, so no two different names compare equal.
int CompareNamesNaturally(const QString& A, const QString& B);

} // namespace morvex
