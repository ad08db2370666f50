// CD track paths ("<drive path>/TrackNN.CDA") as they come from playlists: the track number,
// the folder and drive path, and the path made again from them.
#include "fuzz/fuzz_target.h"

#include "engine/bass_engine_cd_paths.h"

MORVEX_FUZZ_TARGET(cd_track_path)
{
    using namespace morvex;
    const QString path = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int32_t track = CDTrackIndexFromPath(path);
    CDTrackPath(CDTrackFolder(path), track);
    CDDrivePathOf(path);
    CDDiscIDFromQuery(path);
    return 0;
}
