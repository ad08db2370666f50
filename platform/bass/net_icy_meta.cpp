// Splitting a Shoutcast byte stream into audio and metadata.
#include "platform/bass/net_icy_meta.h"

#include <algorithm>

namespace morvex::bass {

// State and counters persist between calls, so a length byte or a metadata block may arrive split
// over any number of Feed() calls.
void IcyMetaSplitter::Feed(const uint8_t* data, size_t bytes)
{
    // An interval of 0 or below makes Feed a pass-through; empty input makes no audio call.
    if (m_interval <= 0) {
        if (bytes)
            m_audio(data, bytes);
        return;
    }
    while (bytes > 0) {
        switch (m_state) {
        case State::Audio: {
            const size_t take = std::min(bytes, static_cast<size_t>(m_audioLeft));
            m_audio(data, take);
            data += take;
            bytes -= take;
            m_audioLeft -= static_cast<long>(take);
            if (m_audioLeft == 0)
                m_state = State::Length;
            break;
        }
        case State::Length:
            // Length byte 3 means 48 bytes of text; the byte's maximum, 255, means 4080, above the
            // 2048-byte limit, so such a block is consumed without being stored.
            m_metaLeft = static_cast<size_t>(*data) * 16;
            ++data;
            --bytes;
            m_text.clear();
            m_oversized = m_metaLeft > kMaxMetaTextBytes;
            // A zero length byte means no metadata this time: audio resumes at once with a full
            // interval.
            if (m_metaLeft == 0) {
                m_state = State::Audio;
                m_audioLeft = m_interval;
            } else {
                m_state = State::Meta;
            }
            break;
        case State::Meta: {
            const size_t take = std::min(bytes, m_metaLeft);
            if (!m_oversized)
                m_text.append(reinterpret_cast<const char*>(data), take);
            data += take;
            bytes -= take;
            m_metaLeft -= take;
            if (m_metaLeft == 0) {
                FinishMeta();
                m_state = State::Audio;
                m_audioLeft = m_interval;
            }
            break;
        }
        }
    }
}

// An oversized block, or one that is all padding, produces no call to the metadata sink.
void IcyMetaSplitter::FinishMeta()
{
    if (m_oversized)
        return;
    // The padding ends at the first zero byte.
    const size_t end = m_text.find('\0');
    if (end != std::string::npos)
        m_text.resize(end);
    if (!m_text.empty())
        m_meta(m_text);
}

} // namespace morvex::bass
