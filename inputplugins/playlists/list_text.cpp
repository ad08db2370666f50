// Reading and writing playlist text; see list_text.h.
#include "inputplugins/playlists/list_text.h"

#include "inputplugins/playlists/list_paths.h"
#include "inputplugins/playlists/text_encoding.h"
#include "inputplugins/playlists/text_pieces.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

namespace morvex::inputplugins {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kTitleSeparator = " - ";
constexpr std::string_view kUnknownArtist = "Unknown Artist";
constexpr std::string_view kUntitled = "Untitled";

// As the player trims the parts of a display title: blanks and control characters.
std::string_view TrimControls(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}

template <typename F>
void ForEachLine(std::string_view text, F&& visit)
{
    size_t at = 0;
    while (at < text.size()) {
        // A plain scan: find_first_of would search its two-character set once per character.
        size_t end = at;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        visit(text.substr(at, end - at));
        at = end;
        if (at < text.size() && text[at] == '\r')
            ++at;
        if (at < text.size() && text[at] == '\n')
            ++at;
    }
}

// Seconds as a list writes them ("215", "-1", "215.5"): rounded to the nearest whole second
// (halves to the even one), below 0 or unreadable as 0, capped at the largest 32-bit number.
int32_t ParseSeconds(std::string_view text)
{
    text = TrimBlanks(text);
    if (text.empty() || text.front() == '-')
        return 0;
    if (text.front() == '+')
        text.remove_prefix(1);
    constexpr int64_t kMaximum = std::numeric_limits<int32_t>::max();
    int64_t whole = 0;
    size_t at = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        whole = std::min<int64_t>(whole * 10 + (text[at] - '0'), kMaximum);
    if (at < text.size() && text[at] == '.' && at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9') {
        const int first = text[at + 1] - '0';
        bool beyondHalf = false;
        for (size_t k = at + 2; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k)
            beyondHalf = beyondHalf || text[k] != '0';
        if (first > 5 || (first == 5 && (beyondHalf || whole % 2 == 1)))
            whole = std::min<int64_t>(whole + 1, kMaximum);
    }
    return int32_t(whole);
}

// "#EXTINF:" is followed by the length, optional attributes (key="value", where a quoted
// value may hold a comma) and, after the first comma outside quotes, the text.
void ParseExtInf(std::string_view rest, int32_t& seconds, std::string_view& text)
{
    const size_t lengthEnd = std::min(rest.find_first_of(", \t"), rest.size());
    seconds = ParseSeconds(rest.substr(0, lengthEnd));
    bool quoted = false;
    for (size_t i = lengthEnd; i < rest.size(); ++i) {
        if (rest[i] == '"')
            quoted = !quoted;
        else if (rest[i] == ',' && !quoted) {
            text = TrimBlanks(rest.substr(i + 1));
            return;
        }
    }
    text = {};
}

std::string Capitalised(std::string_view part)
{
    std::string out(TrimControls(part));
    if (!out.empty() && out.front() >= 'a' && out.front() <= 'z')
        out.front() = char(out.front() - 'a' + 'A');
    return out;
}

// The longest record string the player reads: a longer one would end its reading of the list
// there, and every entry after it would be lost.
constexpr size_t kLongestRecordText = vxinput_ItemRecordMaxStringBytes;

// A line longer than this names nothing a record can hold ("%xx", the longest spelling of one
// byte of a name, takes three; what precedes the name is short): it is passed over before any
// copy of it is made.
constexpr size_t kLongestUsefulLine = 4 * kLongestRecordText;

// An entry the player can take as a row. No file name or address holds a zero byte: an entry
// with one is damage, and would name a shorter file than it shows once the player passes it on.
bool NamesAFile(const std::string& entry)
{
    return entry.size() <= kLongestRecordText && entry.find('\0') == std::string::npos;
}

// A line of an M3U or PLS list that is not UTF-8 was written in code page 1252. Each line is
// taken on its own, so one odd line does not change how the others read.
std::string_view LineText(std::string_view line, bool fromCodePage, std::string& converted)
{
    if (!fromCodePage || IsValidUtf8(line))
        return line;
    converted = Cp1252ToUtf8(line);
    return converted;
}

std::vector<ItemRecord> ReadM3U(std::string_view text, bool fromCodePage, std::string_view folder)
{
    std::vector<ItemRecord> records;
    std::optional<std::pair<int32_t, std::string>> info; // the last #EXTINF not yet used
    ForEachLine(text, [&](std::string_view line) {
        line = TrimBlanks(line);
        if (line.size() > kLongestUsefulLine) {
            // An entry is left out with its #EXTINF; an #EXTINF gives its entry nothing.
            if (line.front() != '#' || StartsWithIgnoringCase(line, "#extinf:"))
                info.reset();
            return;
        }
        std::string converted;
        line = TrimBlanks(LineText(line, fromCodePage, converted));
        if (line.empty())
            return;
        if (line.front() == '#') {
            if (StartsWithIgnoringCase(line, "#extinf:")) {
                std::string_view title;
                info.emplace();
                ParseExtInf(line.substr(8), info->first, title);
                info->second = title;
            }
            return;
        }
        ItemRecord record;
        record.fileName = ResolveEntry(line, folder);
        if (!NamesAFile(record.fileName))
            return;
        record.lengthSeconds = info ? info->first : 0;
        SetDisplayTitle(record, info ? std::string_view(info->second) : std::string_view());
        records.push_back(std::move(record));
        info.reset();
    });
    return records;
}

// "File12" gives field "file" and number 12; false for a key without a number.
bool SplitNumberedKey(std::string_view key, std::string_view field, uint32_t& number)
{
    if (!StartsWithIgnoringCase(key, field) || key.size() == field.size() || key.size() - field.size() > 9)
        return false;
    number = 0;
    for (const char c : key.substr(field.size())) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + uint32_t(c - '0');
    }
    return true;
}

std::vector<ItemRecord> ReadPLS(std::string_view text, bool fromCodePage, std::string_view folder)
{
    struct Slot {
        std::optional<std::string> file, title;
        int32_t seconds = 0;
    };
    std::map<uint32_t, Slot> slots;
    ForEachLine(text, [&](std::string_view line) {
        line = TrimBlanks(line);
        if (line.size() > kLongestUsefulLine)
            return;
        std::string converted;
        line = TrimBlanks(LineText(line, fromCodePage, converted));
        const size_t equals = line.find('=');
        if (line.empty() || line.front() == '[' || line.front() == ';' || line.front() == '#'
            || equals == std::string_view::npos)
            return;
        const std::string_view key = TrimBlanks(line.substr(0, equals));
        const std::string_view value = TrimBlanks(line.substr(equals + 1));
        uint32_t n;
        if (SplitNumberedKey(key, "file", n))
            slots[n].file = value;
        else if (SplitNumberedKey(key, "title", n))
            slots[n].title = value;
        else if (SplitNumberedKey(key, "length", n))
            slots[n].seconds = ParseSeconds(value);
    });
    std::vector<ItemRecord> records;
    for (const auto& [number, slot] : slots) {
        if (!slot.file || slot.file->empty())
            continue;
        ItemRecord record;
        record.fileName = ResolveEntry(*slot.file, folder);
        if (!NamesAFile(record.fileName))
            continue;
        record.lengthSeconds = slot.seconds;
        SetDisplayTitle(record, slot.title ? std::string_view(*slot.title) : std::string_view());
        records.push_back(std::move(record));
    }
    return records;
}

// What a list line shows of a record: "Artist - Title". A title that a line cannot carry as it
// is (a line break inside; in a list that is not UTF-8 by definition, bytes that are not
// UTF-8) is left out: the reader makes one from the file name again, as it does for any entry
// without a title, and the file's tags replace it once they are read.
std::string DisplayText(const ItemRecord& record, ListFormat format)
{
    const auto carried = [&](const std::string& text) {
        return text.find_first_of("\r\n") == std::string::npos && (format == ListFormat::M3U8 || IsValidUtf8(text));
    };
    if (!carried(record.artist) || !carried(record.title))
        return {};
    const std::string_view artist = TrimBlanks(record.artist);
    const std::string_view title = TrimBlanks(record.title);
    // A title alone reads back with the unknown artist, unless it holds the separator itself.
    if (artist.empty() || (artist == kUnknownArtist && title.find(kTitleSeparator) == std::string_view::npos))
        return std::string(title);
    return title.empty() ? std::string(artist)
                         : std::string(artist) + std::string(kTitleSeparator) + std::string(title);
}

// The entry text of a record, or nothing when a line cannot carry it back as it is.
std::optional<std::string> LineEntry(const ItemRecord& record, ListFormat format)
{
    std::string entry = EntryText(record.fileName);
    if (entry.empty() || entry.find_first_of("\r\n") != std::string::npos || TrimBlanks(entry).size() != entry.size()
        || (format != ListFormat::PLS && entry.front() == '#'))
        return std::nullopt;
    return entry;
}

std::string WrittenSeconds(int32_t seconds)
{
    return seconds > 0 ? std::to_string(seconds) : "-1";
}

} // namespace

bool ListFormatOf(std::string_view fileName, ListFormat& format)
{
    const size_t dot = fileName.find_last_of("./");
    if (dot == std::string_view::npos || fileName[dot] != '.')
        return false;
    const std::string_view extension = fileName.substr(dot);
    if (EqualsIgnoringCase(extension, ".m3u"))
        format = ListFormat::M3U;
    else if (EqualsIgnoringCase(extension, ".m3u8"))
        format = ListFormat::M3U8;
    else if (EqualsIgnoringCase(extension, ".pls"))
        format = ListFormat::PLS;
    else
        return false;
    return true;
}

void SetDisplayTitle(ItemRecord& record, std::string_view text)
{
    text = TrimBlanks(text);
    if (text.size() > kLongestRecordText)
        text = {}; // no record could hold it: the file name gives the title
    std::string artist, title;
    if (!text.empty()) {
        const size_t separator = text.find(kTitleSeparator);
        if (separator != std::string_view::npos) {
            artist = TrimBlanks(text.substr(0, separator));
            title = TrimBlanks(text.substr(separator + kTitleSeparator.size()));
        } else {
            title = text;
        }
    } else {
        // The player's rule for a file name: the name without folder and extension, the
        // artist before its first "-", the title after it.
        std::string_view name(record.fileName);
        name = name.substr(name.find_last_of('/') + 1);
        name = name.substr(0, std::min(name.find_last_of('.'), name.size()));
        const size_t dash = name.find('-');
        if (dash != std::string_view::npos)
            artist = Capitalised(name.substr(0, dash));
        title = Capitalised(dash == std::string_view::npos ? name : name.substr(dash + 1));
    }
    record.artist = artist.empty() ? std::string(kUnknownArtist) : artist;
    record.title = title.empty() ? std::string(kUntitled) : title;
}

std::vector<ItemRecord> ReadListText(std::string_view text, ListFormat format, std::string_view listFolder)
{
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    const bool fromCodePage = format != ListFormat::M3U8;
    return format == ListFormat::PLS ? ReadPLS(text, fromCodePage, listFolder)
                                     : ReadM3U(text, fromCodePage, listFolder);
}

std::string WriteListText(const std::vector<ItemRecord>& records, ListFormat format)
{
    std::string out = format == ListFormat::PLS ? "[playlist]\n" : "#EXTM3U\n";
    size_t number = 0;
    for (const ItemRecord& record : records) {
        const std::optional<std::string> entry = LineEntry(record, format);
        if (!entry)
            continue;
        const std::string text = DisplayText(record, format);
        if (format == ListFormat::PLS) {
            const std::string n = std::to_string(++number);
            out += "File" + n + "=" + *entry + "\n";
            if (!text.empty())
                out += "Title" + n + "=" + text + "\n";
            out += "Length" + n + "=" + WrittenSeconds(record.lengthSeconds) + "\n";
        } else {
            out += "#EXTINF:" + WrittenSeconds(record.lengthSeconds) + "," + text + "\n" + *entry + "\n";
        }
    }
    if (format == ListFormat::PLS)
        out += "NumberOfEntries=" + std::to_string(number) + "\nVersion=2\n";
    return out;
}

} // namespace morvex::inputplugins
