// Collecting and reading a stream server's response headers.
#include "platform/bass/net_headers.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace morvex::bass {

namespace {

// Drops every byte at or below a space, control characters included, from both ends; the unsigned
// cast keeps bytes above 0x7F from counting as blank.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ')
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ')
        s.remove_suffix(1);
    return s;
}

// Case folding goes through std::tolower on unsigned bytes; a prefix longer than s never matches.
bool StartsWithNoCase(std::string_view s, std::string_view prefix)
{
    if (s.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

} // namespace

// A second status line, as after a redirect, throws away the first block's lines, so only the last
// reply's headers remain.
bool NetHeaders::AddLine(std::string_view raw)
{
    std::string_view line = raw;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    if (StartsWithNoCase(line, "HTTP/") || StartsWithNoCase(line, "ICY ")) {
        m_status = std::string(line);
        m_lines.clear();
        m_bytes = line.size();
        m_complete = false;
        return m_bytes <= kMaxHeaderBlockBytes;
    }
    if (m_status.empty())
        return true; // not an HTTP reply (an FTP server's replies)
    if (line.empty()) {
        m_complete = true;
        return true;
    }
    // Zero bytes would cut the tag block; such a line is dropped.
    if (line.find('\0') != std::string_view::npos)
        return true;
    // The +1 counts the zero byte each line gets in TagBlock(); the 101st line fails even when the
    // byte total is under the limit.
    m_bytes += line.size() + 1;
    if (m_bytes > kMaxHeaderBlockBytes || m_lines.size() >= kMaxHeaderLines)
        return false;
    m_lines.emplace_back(line);
    return true;
}

bool NetHeaders::IsIcy() const
{
    return StartsWithNoCase(m_status, "ICY");
}

bool NetHeaders::Value(std::string_view name, std::string& out) const
{
    for (const std::string& line : m_lines) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string_view key = Trim(std::string_view(line).substr(0, colon));
        // Equal length plus the prefix test makes this a whole-name match that ignores case.
        if (key.size() == name.size() && StartsWithNoCase(key, name)) {
            out = std::string(Trim(std::string_view(line).substr(colon + 1)));
            return true;
        }
    }
    return false;
}

long NetHeaders::MetaInterval() const
{
    std::string text;
    if (!Value("icy-metaint", text))
        return 0;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    // For example "8192" gives 8192, while "8" (below 16), "abc" (end stays at 'a') and an
    // overlong number (ERANGE, hence the errno reset) all give -1.
    if (text.empty() || *end != '\0' || errno != 0 || v < kMinMetaInterval || v > kMaxMetaInterval)
        return -1;
    return v;
}

// For "ICY 200 OK" and one line "icy-br:128" the block is "ICY 200 OK\0icy-br:128\0\0": the last
// zero is the empty text that ends it.
std::string NetHeaders::TagBlock() const
{
    std::string block = m_status;
    block += '\0';
    for (const std::string& line : m_lines) {
        block += line;
        block += '\0';
    }
    block += '\0';
    return block;
}

} // namespace morvex::bass
