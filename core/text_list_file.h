// The small text files that hold one list entry a line (the Add-URL favourites, the encoder
// list, the freedb server list): one reader and one writer with one set of rules. Lines end in
// LF, CR LF or a lone CR, as any editor may have left them. The bytes of a line are kept
// (byte_strings.h), so a load then a save changes no byte, also where they are not UTF-8. A
// file the list cannot hold whole (damaged, or longer than the list) is kept beside it before
// a save replaces it, and the user is told where.
#pragma once

#include "core/length_prefixed_strings.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace morvex {

// The longest line a list file may hold, in bytes: as much as a text of the player's binary
// files (a favourite's address, a command line). A longer line marks a damaged or hostile
// file, as such a text does in a playlist or the library.
inline constexpr qsizetype kMaxListLineBytes = kMaxStoredTextBytes;

// The largest file that a list of `lines` entries can come from: every line at its longest,
// ended by CR LF. A larger file is damaged whatever it holds, and is not read.
qint64 MaxListFileBytes(qsizetype lines);

struct ListFileContent {
    enum class Status {
        Read,    // lines holds the file's first lines
        Missing, // there is no such file (or something that is no file stands in its place)
        Damaged, // it cannot be read, holds a NUL byte or a line longer than kMaxListLineBytes,
                 // or is larger than MaxListFileBytes(limit)
    };
    Status status = Status::Missing;
    QStringList lines;       // at most the limit given to the reader
    qsizetype lineCount = 0; // every line of the file
};

// Reads a list file; of its lines the first `limit` are decoded.
ListFileContent ReadListFile(const QString& path, qsizetype limit);

// What a list says about its file.
struct ListFileTexts {
    QString damaged; // the file is missing or damaged (the list then takes its defaults)
    QString tooLong; // the file has more lines than the list holds
};

// The lines of a list's file as a list loads them. A missing or damaged file gives its
// message and nothing: the caller puts its defaults in place. A damaged file is kept as
// "<file>.damaged" first, as is a file with more than `limit` lines (its first `limit` lines
// are given), and the message names the copy.
std::optional<QStringList> LoadListFile(const QString& path, int limit, const ListFileTexts& texts);

// Writes the lines, each ended by LF, through a temporary file and a rename. A file that holds
// these lines already is left as it is, line ends included. False when the file could not be
// written.
bool SaveListFile(const QString& path, const QStringList& lines);

} // namespace morvex
