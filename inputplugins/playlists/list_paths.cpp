// Playlist entries and paths; see list_paths.h.
#include "inputplugins/playlists/list_paths.h"

#include "inputplugins/playlists/text_encoding.h"
#include "inputplugins/playlists/text_pieces.h"

#include <vector>

namespace morvex::inputplugins {

namespace {

constexpr std::string_view kFileScheme = "file://";

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// OR-ing with 0x20 folds ASCII capitals to lower case: 'B' and 'b' both give 11.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f')
        return (c | 0x20) - 'a' + 10;
    return -1;
}

// "%41" becomes "A"; a "%" not followed by two hexadecimal digits, and "%00" (no file name
// holds a zero byte), stay as written.
std::string PercentDecoded(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Two characters must follow the "%", so a trailing "%4" is copied as written.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            // Only "%00" fails this test, since any other digit pair has a nonzero bit.
            if (high >= 0 && low >= 0 && (high | low) != 0) {
                out += char(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// "/" counts as unreserved so separators survive encoding and the path keeps its shape.
bool IsUnreserved(unsigned char c)
{
    return IsAsciiLetter(char(c)) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
}

// Each byte is encoded on its own: " " becomes "%20", and a two-byte UTF-8 letter becomes two
// escapes.
std::string PercentEncoded(std::string_view text)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            out += c;
        } else {
            out += '%';
            out += kDigits[byte >> 4];
            out += kDigits[byte & 15];
        }
    }
    return out;
}

} // namespace

bool IsAddress(std::string_view entry)
{
    const size_t mark = entry.find("://");
    if (mark == std::string_view::npos || mark < 2 || !IsAsciiLetter(entry[0]))
        return false;
    for (size_t i = 1; i < mark; ++i) {
        const char c = entry[i];
        if (!IsAsciiLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

// Works on the text alone: "/a/./b/../c" gives "/a/c", "/.." gives "/", "a/.." gives ".", and
// "../../x" keeps both leading "..".
std::string CleanPath(std::string_view path)
{
    const bool absolute = !path.empty() && path.front() == '/';
    std::vector<std::string_view> parts;
    size_t leadingUps = 0; // ".." that a relative path cannot take out
    for (size_t at = 0; at <= path.size();) {
        size_t end = path.find('/', at);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view part = path.substr(at, end - at);
        at = end + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
            else if (!absolute)
                ++leadingUps;
            continue;
        }
        parts.push_back(part);
    }
    std::string out = absolute ? "/" : "";
    for (size_t i = 0; i < leadingUps; ++i)
        out += i + 1 < leadingUps || !parts.empty() ? "../" : "..";
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += '/';
        out += parts[i];
    }
    if (out.empty())
        out.push_back('.');
    return out;
}

std::string ResolveEntry(std::string_view entry, std::string_view listFolder)
{
    if (StartsWithIgnoringCase(entry, kFileScheme)) {
        const std::string_view rest = entry.substr(kFileScheme.size());
        const size_t slash = rest.find('/');
        const std::string_view host = rest.substr(0, slash);
        const bool local = host.empty() || EqualsIgnoringCase(host, "localhost");
        if (slash != std::string_view::npos && local)
            return CleanPath(PercentDecoded(rest.substr(slash)));
        return std::string(entry);
    }
    if (IsAddress(entry))
        return std::string(entry);
    if (!entry.empty() && entry.front() == '/')
        return CleanPath(entry);
    std::string joined(listFolder);
    joined += '/';
    joined += entry;
    return CleanPath(joined);
}

std::string EntryText(const std::string& path)
{
    const bool breaks = path.find_first_of("\r\n") != std::string::npos;
    const bool blankEnds =
        !path.empty() && (path.front() == ' ' || path.front() == '\t' || path.back() == ' ' || path.back() == '\t');
    // Bytes that are not UTF-8 would make a reader take the line for code page 1252.
    if ((breaks || blankEnds || !IsValidUtf8(path)) && !path.empty() && path.front() == '/')
        return std::string(kFileScheme) + PercentEncoded(path);
    return path;
}

} // namespace morvex::inputplugins
