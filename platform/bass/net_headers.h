// The response header block of an internet stream, as the server sent it. Servers are outside
// input: the block is bounded, and icy-metaint is only accepted in a sane range. The block is
// kept as the layer's tag format: zero-terminated texts one after another, ended by an empty
// text (the status line first).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace morvex::bass {

inline constexpr size_t kMaxHeaderBlockBytes = 16 * 1024;
inline constexpr size_t kMaxHeaderLines = 100;
inline constexpr long kMinMetaInterval = 16;
inline constexpr long kMaxMetaInterval = 1 << 20;

class NetHeaders {
public:
    // One raw header line as the transport delivers it (CR LF may still be attached). A new
    // status line starts a new block (redirects). False once the limits are exceeded.
    bool AddLine(std::string_view raw);
    bool Complete() const { return m_complete; }

    const std::string& StatusLine() const { return m_status; }
    const std::vector<std::string>& Lines() const { return m_lines; }
    // "ICY 200 OK" servers send ICY headers, all others HTTP headers.
    bool IsIcy() const;
    // The value of the first header named `name` (without regard to case), trimmed.
    bool Value(std::string_view name, std::string& out) const;
    // icy-metaint: 0 when absent; -1 when present but outside the accepted range or no number.
    long MetaInterval() const;
    // Status line and headers as a tag block.
    std::string TagBlock() const;

private:
    std::string m_status;
    std::vector<std::string> m_lines;
    size_t m_bytes = 0;
    bool m_complete = false;
};

} // namespace morvex::bass
