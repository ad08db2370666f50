// Sector reads for CD tracks.
#include "platform/bass/cd_track_reader.h"

#include <algorithm>
#include <cstring>

namespace morvex::bass {

namespace {
constexpr int kParanoiaRetries = 5;
void IgnoreProgress(long, paranoia_cb_mode_t) {}
} // namespace

CdTrackReader::CdTrackReader(CdioPtr cdio, const CdTrack& track, bool verified)
    : m_cdio(std::move(cdio)), m_track(track)
{
    // Without `verified`, no paranoia object exists, and ReadSectors reads raw sectors straight
    // from the disc.
    if (!verified)
        return;
    m_drive.reset(Cdio().cdio_cddap_identify_cdio(m_cdio.get(), CDDA_MESSAGE_FORGETIT, nullptr));
    // When identifying or opening the drive fails, the reader falls back to direct reads instead
    // of failing to construct.
    if (!m_drive || Cdio().cdio_cddap_open(m_drive.get()) != 0) {
        m_drive.reset();
        return;
    }
    m_paranoia.reset(Cdio().cdio_paranoia_init(m_drive.get()));
    // Clearing the never-skip bit from full mode lets paranoia give up on a sector once its retry
    // limit is reached.
    if (m_paranoia)
        Cdio().cdio_paranoia_modeset(m_paranoia.get(), PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP);
}

// Fills m_sectors with `count` sectors from `sector` of the track; false when the drive failed.
bool CdTrackReader::ReadSectors(int32_t sector, int32_t count)
{
    // `sector` counts from the track start, and the track's lsn turns it into a disc address.
    const lsn_t lsn = m_track.lsn + sector;
    if (!m_paranoia)
        return Cdio().cdio_read_audio_sectors(m_cdio.get(), m_sectors.data(), lsn, static_cast<uint32_t>(count))
               == DRIVER_OP_SUCCESS;
    // Paranoia reads sequentially. It is re-positioned only when this request does not continue
    // where the last one stopped, such as after Seek or after a failure reset m_paranoiaNext to
    // -1.
    if (m_paranoiaNext != sector) {
        Cdio().cdio_paranoia_seek(m_paranoia.get(), lsn, SEEK_SET);
        m_paranoiaNext = sector;
    }
    for (int32_t i = 0; i < count; ++i) {
        const int16_t* data = Cdio().cdio_paranoia_read_limited(m_paranoia.get(), &IgnoreProgress, kParanoiaRetries);
        ++m_paranoiaNext;
        if (!data)
            return false;
        std::memcpy(m_sectors.data() + static_cast<size_t>(i) * kCdSectorBytes, data, kCdSectorBytes);
    }
    return true;
}

size_t CdTrackReader::Read(uint8_t* out, size_t bytes)
{
    constexpr int32_t kSectorsPerRead = 16;
    size_t done = 0;
    while (done < bytes && m_position < Length()) {
        // Example: position 5000 falls in sector 2 (5000 / 2352) with 296 bytes to skip.
        const int32_t sector = static_cast<int32_t>(m_position / kCdSectorBytes);
        const size_t skip = static_cast<size_t>(m_position % kCdSectorBytes);
        // Capped at the sectors left in the track, so the last block never runs past the track
        // end.
        const int32_t count = std::min(kSectorsPerRead, m_track.sectors - sector);
        m_sectors.resize(static_cast<size_t>(count) * kCdSectorBytes);
        // A failed block gets one retry. After a second failure the block becomes silence, and -1
        // forces paranoia to seek again on the next read.
        if (!ReadSectors(sector, count) && !ReadSectors(sector, count)) {
            std::fill(m_sectors.begin(), m_sectors.end(), 0);
            m_paranoiaNext = -1;
        }
        // Only the part of the block after `skip` is used. Nothing is kept between calls, so the
        // next call rereads from the sector holding the new position.
        const size_t take = std::min(bytes - done, m_sectors.size() - skip);
        std::memcpy(out + done, m_sectors.data() + skip, take);
        done += take;
        m_position += static_cast<int64_t>(take);
    }
    return done;
}

} // namespace morvex::bass
