// The playlist plug-in's reader of M3U, M3U8 and PLS text: the first byte chooses the format,
// the rest is the list. Every entry must come out as an address or a clean absolute path with
// a title and a length that is not negative, and a list written from the entries must read
// back as the same entries, wherever it lies.
#include "fuzz/fuzz_target.h"

#include "inputplugins/playlists/list_paths.h"
#include "inputplugins/playlists/list_text.h"

#include <cstdlib>

MORVEX_FUZZ_TARGET(playlist_text)
{
    using namespace morvex::inputplugins;
    if (size == 0)
        return 0;
    const auto format = ListFormat(data[0] % 3);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::vector<ItemRecord> records = ReadListText(text, format, "/lists/folder");
    for (const ItemRecord& record : records) {
        const std::string& path = record.fileName;
        const bool clean = !path.empty() && path.front() == '/' && CleanPath(path) == path;
        if (!(IsAddress(path) || clean) || record.artist.empty() || record.title.empty() || record.lengthSeconds < 0)
            std::abort();
    }
    if (ReadListText(WriteListText(records, format), format, "/elsewhere") != records)
        std::abort();
    return 0;
}
