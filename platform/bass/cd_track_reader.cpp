// Sector reads for CD tracks.
#include "platform/bass/cd_track_reader.h"

#include <algorithm>
#include <cstring>

namespace morvex::bass {

size_t CdTrackReader::read(uint8_t* out, size_t bytes)
{
    constexpr int32_t kSectorsPerRead = 16;
    size_t done = 0;
    while (done < bytes && m_position < length()) {
        const int32_t sector = static_cast<int32_t>(m_position / kCdSectorBytes);
        const size_t skip = static_cast<size_t>(m_position % kCdSectorBytes);
        const int32_t count = std::min(kSectorsPerRead, m_track.sectors - sector);
        m_sectors.resize(static_cast<size_t>(count) * kCdSectorBytes);
        const lsn_t lsn = m_track.lsn + sector;
        if (cdio_read_audio_sectors(m_cdio.get(), m_sectors.data(), lsn, static_cast<uint32_t>(count)) !=
                DRIVER_OP_SUCCESS &&
            cdio_read_audio_sectors(m_cdio.get(), m_sectors.data(), lsn, static_cast<uint32_t>(count)) !=
                DRIVER_OP_SUCCESS)
            std::fill(m_sectors.begin(), m_sectors.end(), 0);
        const size_t take = std::min(bytes - done, m_sectors.size() - skip);
        std::memcpy(out + done, m_sectors.data() + skip, take);
        done += take;
        m_position += static_cast<int64_t>(take);
    }
    return done;
}

} // namespace morvex::bass
