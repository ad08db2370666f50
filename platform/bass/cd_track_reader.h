// Reads the digital audio of one CD track as 44.1 kHz 16-bit stereo bytes from any byte
// position. Used by CD streams on their reading thread; never on the mixing thread. A physical
// drive is read through libcdio-paranoia, which verifies overlapping reads and retries (a
// limited number of times, so that a scratched disc never stalls playback for long); a disc
// image is read directly.
#pragma once

#include "platform/bass/cd_drives.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace morvex::bass {

class CdTrackReader {
public:
    // `verified`: read through paranoia (physical drives).
    CdTrackReader(CdioPtr cdio, const CdTrack& track, bool verified = false);

    int64_t Length() const { return static_cast<int64_t>(m_track.sectors) * kCdSectorBytes; }
    int64_t Position() const { return m_position; }
    void Seek(int64_t position) { m_position = position < 0 ? 0 : (position > Length() ? Length() : position); }
    // Up to `bytes` bytes from the position; 0 at the end. A sector that cannot be read after
    // a retry is given as silence, so a scratch never ends the track early.
    size_t Read(uint8_t* out, size_t bytes);

private:
    bool ReadSectors(int32_t sector, int32_t count);

    struct DriveDeleter {
        void operator()(cdrom_drive_t* d) const { Cdio().cdio_cddap_close_no_free_cdio(d); }
    };
    struct ParanoiaDeleter {
        void operator()(cdrom_paranoia_t* p) const { Cdio().cdio_paranoia_free(p); }
    };
    // Destroyed in reverse order: paranoia, its drive, then the disc.
    CdioPtr m_cdio;
    std::unique_ptr<cdrom_drive_t, DriveDeleter> m_drive;
    std::unique_ptr<cdrom_paranoia_t, ParanoiaDeleter> m_paranoia;
    int32_t m_paranoiaNext = -1; // the sector paranoia reads next
    CdTrack m_track;
    int64_t m_position = 0;
    std::vector<uint8_t> m_sectors;
};

} // namespace morvex::bass
