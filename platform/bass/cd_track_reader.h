// Reads the digital audio of one CD track as 44.1 kHz 16-bit stereo bytes from any byte
// position. Used by CD streams on their reading thread; never on the mixing thread.
#pragma once

#include "platform/bass/cd_drives.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace morvex::bass {

class CdTrackReader {
public:
    CdTrackReader(CdioPtr cdio, const CdTrack& track) : m_cdio(std::move(cdio)), m_track(track) {}

    int64_t length() const { return static_cast<int64_t>(m_track.sectors) * kCdSectorBytes; }
    int64_t position() const { return m_position; }
    void seek(int64_t position) { m_position = position < 0 ? 0 : (position > length() ? length() : position); }
    // Up to `bytes` bytes from the position; 0 at the end. A sector that cannot be read after
    // a retry is given as silence, so a scratch never ends the track early.
    size_t read(uint8_t* out, size_t bytes);

private:
    CdioPtr m_cdio;
    CdTrack m_track;
    int64_t m_position = 0;
    std::vector<uint8_t> m_sectors;
};

} // namespace morvex::bass
