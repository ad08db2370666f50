// The external-control socket's bytes; see control_protocol.h.
#include "plugins/control_protocol.h"

namespace morvex {

bool IsPlayerApiMessage(int32_t Message)
{
    return Message >= PlayerApiFirstMessage && Message <= PlayerApiLastMessage;
}

// A hand-over passes only when its sizes can hold its files, each taking at least two bytes:
// WParam 4 with LParam 2 passes (2 × 2 ≤ 4), WParam 3 with LParam 2 does not, and zero files pass
// only with zero bytes. The product is taken in 64 bits so that a large LParam cannot wrap.
ControlRequestKind ClassifyControlRequest(int32_t Message, int32_t WParam, int32_t LParam)
{
    if (IsPlayerApiMessage(Message))
        return ControlRequestKind::Message;
    // Every file takes at least two bytes (a byte of name and its end).
    if (Message == HandOverFilesMessage && WParam >= 0 && WParam <= HandOverMaxBytes && LParam >= 0
        && int64_t(LParam) * 2 <= WParam && (LParam > 0 || WParam == 0))
        return ControlRequestKind::HandOver;
    return ControlRequestKind::Garbage;
}

// Writes the lowest byte first whatever the machine's own order, shifting the bits as uint32_t so
// that a negative value needs no sign handling: 258 becomes 02 01 00 00.
void PutLittleEndian32(int32_t Value, unsigned char* Bytes)
{
    const uint32_t bits = uint32_t(Value);
    for (int i = 0; i < 4; ++i)
        Bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
}

// Reverses PutLittleEndian32 through uint32_t: four bytes FF give -1.
int32_t GetLittleEndian32(const unsigned char* Bytes)
{
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= uint32_t(Bytes[i]) << (8 * i);
    return int32_t(bits);
}

// Each name is followed by its zero byte and WParam counts those bytes too, so {"a", "bc"} gives 5
// bytes of names with LParam 2.
std::string EncodeHandOver(const std::vector<std::string>& Files)
{
    std::string names;
    for (const std::string& file : Files) {
        names += file;
        names += '\0';
    }
    unsigned char header[ControlRequestSize];
    PutLittleEndian32(HandOverFilesMessage, header);
    PutLittleEndian32(int32_t(names.size()), header + 4);
    PutLittleEndian32(int32_t(Files.size()), header + 8);
    return std::string(reinterpret_cast<const char*>(header), sizeof header) + names;
}

// Splits at each zero byte. It fails on an empty name, on bytes after the last zero, or as soon as
// there would be more names than Count, so "a\0bc\0" yields {"a", "bc"} with Count 2 and nothing
// with Count 1. Empty Bytes with Count 0 yields an empty list.
std::optional<std::vector<std::string>> DecodeHandOverFiles(std::string_view Bytes, int32_t Count)
{
    std::vector<std::string> files;
    while (!Bytes.empty()) {
        const size_t end = Bytes.find('\0');
        if (end == 0 || end == std::string_view::npos || int64_t(files.size()) >= Count)
            return std::nullopt;
        files.emplace_back(Bytes.substr(0, end));
        Bytes.remove_prefix(end + 1);
    }
    if (int64_t(files.size()) != Count)
        return std::nullopt;
    return files;
}

} // namespace morvex
