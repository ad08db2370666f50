// libcdio with libcdio_cdda and libcdio_paranoia, loaded when the layer first lists the CD
// drives or opens a disc image instead of with the program (see platform/system_library.h):
// they cost every start about a millisecond of loading and relocation, while most starts touch
// no CD. The CD code calls them through the table below.
#pragma once

#include "platform/lazy_library.h"

// cdio.h first: the others use its types without including it.
#include <cdio/cdio.h>

#include <cdio/audio.h>
#include <cdio/device.h>
#include <cdio/mmc.h>
#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>

namespace morvex::bass {

// The lists hold several names a line, which the formatter would stair-step.
// clang-format off
#define MORVEX_CDIO_FUNCTIONS(F)                                                                    \
    F(cdio_open) F(cdio_destroy) F(cdio_get_devices) F(cdio_free_device_list)                       \
    F(cdio_get_first_track_num) F(cdio_get_num_tracks) F(cdio_get_track_lsn) F(cdio_get_track_format) \
    F(cdio_get_hwinfo) F(cdio_get_drive_cap) F(cdio_get_cdtext) F(cdio_read_audio_sectors)          \
    F(cdio_lsn_to_msf) F(cdio_msf_to_lba) F(cdio_audio_play_msf) F(cdio_audio_stop)                 \
    F(cdio_audio_read_subchannel)
#define MORVEX_CDDA_FUNCTIONS(F) F(cdio_cddap_identify_cdio) F(cdio_cddap_open) F(cdio_cddap_close_no_free_cdio)
#define MORVEX_PARANOIA_FUNCTIONS(F)                                                                \
    F(cdio_paranoia_init) F(cdio_paranoia_modeset) F(cdio_paranoia_seek) F(cdio_paranoia_read_limited) \
    F(cdio_paranoia_free)
// clang-format on

struct CdioFunctions {
    MORVEX_CDIO_FUNCTIONS(MORVEX_LIBRARY_FUNCTION)
    MORVEX_CDDA_FUNCTIONS(MORVEX_LIBRARY_FUNCTION)
    MORVEX_PARANOIA_FUNCTIONS(MORVEX_LIBRARY_FUNCTION)
};

// Loads the three libraries on the first call (from any thread; later calls only look). False
// when one of them or of their functions is missing: then the layer lists no drive and opens
// no disc image, as on a machine without a CD drive.
inline bool LoadCdio()
{
    return LazyLibrary<CdioFunctions>::Load();
}
// The table; only after LoadCdio returned true (every open disc comes after it).
inline const CdioFunctions& Cdio()
{
    return LazyLibrary<CdioFunctions>::Functions();
}

} // namespace morvex::bass
