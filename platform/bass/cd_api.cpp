// BASS_CD_*: drive information, readiness, tracks, disc id, digital CD streams and analog
// playback, on the layer's CD drive list.
#include "platform/bass/bass.h"
#include "platform/bass/cd_disc_id.h"
#include "platform/bass/cd_drives.h"
#include "platform/bass/cd_source.h"
#include "platform/bass/errors.h"

#include <map>
#include <mutex>

using namespace morvex::bass;

namespace {

// Opens the drive and reads its table of contents; sets the error code on failure.
CdioPtr OpenWithToc(uint32_t drive, CdToc& toc)
{
    int error = 0;
    // cd::Open sets its own error code: device for an index outside the list, and no-CD when the
    // disc cannot be opened or reports no tracks. That code is passed on unchanged; only a failed
    // table read is mapped to no-CD here.
    CdioPtr cdio = cd::Open(static_cast<int>(drive), error);
    if (!cdio) {
        SetError(error);
        return nullptr;
    }
    if (!cd::ReadToc(cdio.get(), toc)) {
        SetError(BASS_ERROR_NOCD);
        return nullptr;
    }
    return cdio;
}

// The audio track `track` of the table; sets the error code when there is none.
const CdTrack* AudioTrack(const CdToc& toc, uint32_t track)
{
    // `track` is a zero-based position in the table, not the disc's track number. ReadToc lists
    // tracks from the disc's first track onward, so index 0 is always that first track.
    if (track >= toc.tracks.size()) {
        SetError(BASS_ERROR_CDTRACK);
        return nullptr;
    }
    if (!toc.tracks[track].audio) {
        SetError(BASS_ERROR_NOTAUDIO);
        return nullptr;
    }
    return &toc.tracks[track];
}

} // namespace

bool BASS_CD_GetInfo(uint32_t drive, BASS_CD_INFO* info)
{
    // The texts stay valid until the next call for the same drive.
    static std::mutex mutex;
    // One entry per drive number ever queried, guarded by `mutex`. Assigning a new entry frees the
    // strings an earlier call for that drive returned, while other drives' strings stay put.
    static std::map<uint32_t, CdDriveDetails> kept;
    if (!info)
        return Fail(BASS_ERROR_ILLPARAM);
    CdDriveDetails details;
    if (!cd::Details(static_cast<int>(drive), details))
        return Fail(BASS_ERROR_DEVICE);
    std::lock_guard lock(mutex);
    // The returned pointers must refer to the strings held in the map, not to the local `details`,
    // which is destroyed on return.
    CdDriveDetails& d = kept[drive] = std::move(details);
    *info = BASS_CD_INFO{};
    info->vendor = d.vendor.c_str();
    info->product = d.product.c_str();
    info->rev = d.revision.c_str();
    info->letter = -1;
    info->rwflags = d.rwflags;
    info->canopen = d.canOpen;
    info->canlock = d.canLock;
    info->maxspeed = d.maxSpeed;
    info->cache = d.cacheKb;
    info->cdtext = d.cdText;
    return Succeed();
}

bool BASS_CD_IsReady(uint32_t drive)
{
    CdToc toc;
    // Opening the disc and reading its table is the whole readiness test. No disc, or an
    // unreadable table, gives false with the error left by OpenWithToc.
    return OpenWithToc(drive, toc) ? Succeed() : false;
}

uint32_t BASS_CD_GetTracks(uint32_t drive)
{
    CdToc toc;
    if (!OpenWithToc(drive, toc))
        return kFailed32;
    // Data tracks are counted too, because ReadToc lists every track.
    return SucceedWith(static_cast<uint32_t>(toc.tracks.size()));
}

uint32_t BASS_CD_GetTrackLength(uint32_t drive, uint32_t track)
{
    CdToc toc;
    if (!OpenWithToc(drive, toc))
        return kFailed32;
    const CdTrack* t = AudioTrack(toc, track);
    if (!t)
        return kFailed32;
    // The length is in bytes, so data tracks fail before this point. A track of 1000 sectors gives
    // 1000 * kCdSectorBytes.
    return SucceedWith(static_cast<uint32_t>(t->sectors) * kCdSectorBytes);
}

HSTREAM BASS_CD_StreamCreate(uint32_t drive, uint32_t track, uint32_t flags)
{
    CdToc toc;
    CdioPtr cdio = OpenWithToc(drive, toc);
    if (!cdio)
        return 0;
    const CdTrack* t = AudioTrack(toc, track);
    if (!t)
        return 0;
    // `verified` is false only for disc images. The opened handle moves into the reader, so the
    // stream keeps the disc open for its lifetime.
    const bool verified = !cd::IsImage(static_cast<int>(drive));
    return CreateSourceStream(std::make_unique<CdSource>(CdTrackReader(std::move(cdio), *t, verified)), flags);
}

const char* BASS_CD_GetID(uint32_t drive, uint32_t id)
{
    // thread_local: the returned pointer stays valid until the same thread calls again.
    thread_local std::string text;
    if (id != BASS_CDID_CDDB)
        return FailWith<const char*>(BASS_ERROR_NOTAVAIL, nullptr);
    CdToc toc;
    if (!OpenWithToc(drive, toc))
        return nullptr;
    std::vector<int32_t> offsets;
    for (const CdTrack& t : toc.tracks)
        offsets.push_back(t.lsn + kCdLeadInFrames);
    text = FreedbQueryText(offsets, toc.leadoutLsn + kCdLeadInFrames);
    return SucceedWith(text.c_str());
}

bool BASS_CD_Analog_Play(uint32_t drive, uint32_t track, uint32_t pos)
{
    CdToc toc;
    if (!OpenWithToc(drive, toc))
        return false;
    const CdTrack* t = AudioTrack(toc, track);
    if (!t)
        return false;
    // `pos` is a sector offset inside the track and must be below its sector count.
    // CdioAnalogDrive::Play checks the same bound again.
    if (pos >= static_cast<uint32_t>(t->sectors))
        return Fail(BASS_ERROR_POSITION);
    CdAnalogDrive* analog = cd::Analog(static_cast<int>(drive));
    if (!analog)
        return Fail(BASS_ERROR_DEVICE);
    return analog->Play(toc, static_cast<int>(track), pos) ? Succeed() : Fail(BASS_ERROR_NOTAVAIL);
}

bool BASS_CD_Analog_Stop(uint32_t drive)
{
    CdAnalogDrive* analog = cd::Analog(static_cast<int>(drive));
    if (!analog)
        return Fail(BASS_ERROR_DEVICE);
    return analog->Stop() ? Succeed() : Fail(BASS_ERROR_NOTAVAIL);
}

uint32_t BASS_CD_Analog_IsActive(uint32_t drive)
{
    CdAnalogDrive* analog = cd::Analog(static_cast<int>(drive));
    // An unknown drive reports BASS_ACTIVE_STOPPED, with the device error set.
    if (!analog)
        return FailWith<uint32_t>(BASS_ERROR_DEVICE, BASS_ACTIVE_STOPPED);
    return SucceedWith(analog->Status());
}

uint32_t BASS_CD_Analog_GetPosition(uint32_t drive)
{
    CdToc toc;
    // The table is needed to check the track index the drive reports. With no disc, this fails
    // before the player is asked.
    if (!OpenWithToc(drive, toc))
        return kFailed32;
    CdAnalogDrive* analog = cd::Analog(static_cast<int>(drive));
    uint32_t packed = 0;
    // `packed` holds the track index in the high 16 bits and the sector offset in the low 16 bits.
    // Track index 2 at 300 sectors gives 0x0002012C.
    if (!analog || !analog->Position(toc, packed))
        return FailWith(BASS_ERROR_NOTAVAIL, kFailed32);
    return SucceedWith(packed);
}
