// CD track samples as float frames.
#include "platform/bass/cd_source.h"

#include <cstring>

namespace morvex::bass {

SourceFormat CdSource::Format() const
{
    SourceFormat f;
    f.rate = 44100;
    f.channels = 2;
    f.ctype = BASS_CTYPE_STREAM_CD;
    f.origres = 16;
    return f;
}

size_t CdSource::Read(float* out, size_t frames)
{
    // Four bytes a frame, two 16-bit samples each. For example, a request for 4096 frames asks the
    // reader for 16384 bytes.
    m_bytes.resize(frames * 4);
    // A short read near the track end is divided down to whole frames. The loop below then
    // converts only what actually arrived.
    const size_t got = m_reader.Read(m_bytes.data(), m_bytes.size()) / 4;
    for (size_t i = 0; i < got * 2; ++i) {
        int16_t v;
        std::memcpy(&v, m_bytes.data() + i * 2, 2);
        // Dividing by 32768 maps -32768..32767 onto -1.0 up to just under +1.0.
        out[i] = v / 32768.0f;
    }
    return got;
}

bool CdSource::Seek(uint64_t frame, int& error)
{
    // A seek to exactly the length is accepted and leaves the source at its end, so Ended() turns
    // true.
    if (frame > static_cast<uint64_t>(LengthFrames())) {
        error = BASS_ERROR_POSITION;
        return false;
    }
    m_reader.Seek(static_cast<int64_t>(frame) * 4);
    error = 0;
    return true;
}

} // namespace morvex::bass
