// The samples of a digital CD track for a stream channel: 44.1 kHz 16-bit stereo read from the
// drive (or disc image) and handed on as floats. Reads may block on the drive; the layer calls
// them on the stream's decode-ahead thread, never on the mixing thread.
#pragma once

#include "platform/bass/cd_track_reader.h"
#include "platform/bass/channel_source.h"

#include <vector>

namespace morvex::bass {

class CdSource final : public ChannelSource {
public:
    explicit CdSource(CdTrackReader reader) : m_reader(std::move(reader)) {}

    SourceFormat Format() const override;
    size_t Read(float* out, size_t frames) override;
    bool Ended() const override { return m_reader.Position() >= m_reader.Length(); }
    int64_t LengthFrames() const override { return m_reader.Length() / 4; }
    int64_t PositionFrames() const override { return m_reader.Position() / 4; }
    bool Seek(uint64_t frame, int& error) override;

private:
    CdTrackReader m_reader;
    std::vector<uint8_t> m_bytes;
};

} // namespace morvex::bass
