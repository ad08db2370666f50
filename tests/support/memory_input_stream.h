// A record stream held in memory behind the Tvxinput_stream procedures, for the input plug-ins
// that live inside a test or fuzz program: Open fills it for the player to read, and the player
// writes its records into it before Save. Positions stay inside the bytes held; a seek outside
// them, or a negative count, answers -1.
#pragma once

#include "plugins/include/vxinput_plugin.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace morvex::test {

class MemoryInputStream {
public:
    MemoryInputStream() = default;
    MemoryInputStream(const MemoryInputStream&) = delete;
    MemoryInputStream& operator=(const MemoryInputStream&) = delete;

    // What a plug-in hands over in its Data: the procedures on this stream, valid while it lives.
    Tvxinput_stream* Procedures() { return &m_procedures; }
    // Replaces what the stream holds and goes back to its start.
    void Reset(const QByteArray& contents = {})
    {
        m_bytes = contents;
        m_position = 0;
    }
    const QByteArray& Bytes() const { return m_bytes; }

private:
    static MemoryInputStream& Of(void* context) { return *static_cast<MemoryInputStream*>(context); }

    static int64_t Size(void* context) { return Of(context).m_bytes.size(); }

    static int64_t Seek(void* context, int64_t offset, int32_t origin)
    {
        MemoryInputStream& s = Of(context);
        const int64_t size = s.m_bytes.size();
        const int64_t base = origin == vxinput_SeekFromBeginning ? 0
                             : origin == vxinput_SeekFromCurrent ? s.m_position
                             : origin == vxinput_SeekFromEnd     ? size
                                                                 : -1;
        // The offset is checked against the size first, so that the sum cannot overflow.
        if (base < 0 || offset < -size || offset > size || base + offset < 0 || base + offset > size)
            return -1;
        return s.m_position = base + offset;
    }

    static int64_t Read(void* context, void* buffer, int64_t count)
    {
        MemoryInputStream& s = Of(context);
        if (count < 0)
            return -1;
        const int64_t n = std::min<int64_t>(count, s.m_bytes.size() - s.m_position);
        if (n > 0)
            std::memcpy(buffer, s.m_bytes.constData() + s.m_position, size_t(n));
        s.m_position += n;
        return n;
    }

    // Writes at the position, over what is there and on past the end.
    static int64_t Write(void* context, const void* buffer, int64_t count)
    {
        MemoryInputStream& s = Of(context);
        if (count < 0)
            return -1;
        if (s.m_position + count > s.m_bytes.size())
            s.m_bytes.resize(qsizetype(s.m_position + count));
        if (count > 0)
            std::memcpy(s.m_bytes.data() + s.m_position, buffer, size_t(count));
        s.m_position += count;
        return count;
    }

    QByteArray m_bytes;
    int64_t m_position = 0;
    Tvxinput_stream m_procedures{this, &Size, &Seek, &Read, &Write};
};

} // namespace morvex::test
