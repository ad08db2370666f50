// The text of M3U, M3U8 and PLS (version 2) playlists: read into item records (file, artist,
// title, length) and written back from them.
//
// Reading: a UTF-8 byte-order mark is skipped. M3U8 is UTF-8; a line of an M3U or PLS list
// that is not valid UTF-8 was written in the Windows Latin code page and is converted. Lines end in LF,
// CR LF or CR, and blanks around an entry do not count. An "#EXTINF:<seconds>[ attributes],
// <text>" line gives the next entry its length and its "Artist - Title"; PLS lists take File<n>,
// Title<n> and Length<n> in the order of n. An entry without a title gets the player's display
// title of its file name; unknown lengths (-1) are 0. An entry holding a zero byte, or longer
// than a record can carry to the player, is left out on its own; a title too long for one gives
// way to the file name's.
#pragma once

#include "inputplugins/record_stream.h"

#include <string>
#include <string_view>
#include <vector>

namespace morvex::inputplugins {

enum class ListFormat { M3U, M3U8, PLS };

// The format of a list file by its extension (".m3u", ".m3u8", ".pls", any case); false for
// any other name.
bool ListFormatOf(std::string_view fileName, ListFormat& format);

// The entries of a list's text, for a list lying in listFolder (an absolute folder).
std::vector<ItemRecord> ReadListText(std::string_view text, ListFormat format, std::string_view listFolder);

// The text of a list holding the records, "\n" after every line. A title is written as
// "Artist - Title" where a line can carry it as it is; a record whose path no list line can
// carry is left out.
std::string WriteListText(const std::vector<ItemRecord>& records, ListFormat format);

// The artist and title an entry shows before its tags are read: from "Artist - Title" text,
// or, when there is none, from the file name as the player makes them ("Unknown Artist" and
// "Untitled" for missing parts).
void SetDisplayTitle(ItemRecord& record, std::string_view text);

} // namespace morvex::inputplugins
