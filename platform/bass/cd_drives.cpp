// CD drive list, disc access through libcdio and the drives' analog playback commands. Without
// libcdio (cdio_library.h) the list stays empty, as on a machine without a CD drive.
#include "platform/bass/cd_drives.h"

#include "platform/bass/bass.h"

#include <mutex>

namespace morvex::bass::cd {

namespace {

// One list entry. `path` is a device path from libcdio or a cue-sheet path, and `image` marks cue
// sheets. `analog` is created on first use by Analog and can be swapped by ReplaceAnalog.
struct Drive {
    std::string path;
    bool image = false;
    std::unique_ptr<CdAnalogDrive> analog;
};

// libcdio's audio commands on a physical drive.
class CdioAnalogDrive final : public CdAnalogDrive {
public:
    // Nothing is opened here; EnsureOpen opens the device on the first command.
    explicit CdioAnalogDrive(std::string path) : m_path(std::move(path)) {}

    bool Play(const CdToc& toc, int track, uint32_t frame) override
    {
        // `track` is the zero-based table index, as in the API layer.
        if (!EnsureOpen() || track < 0 || track >= static_cast<int>(toc.tracks.size()))
            return false;
        const CdTrack& t = toc.tracks[static_cast<size_t>(track)];
        if (!t.audio || frame >= static_cast<uint32_t>(t.sectors))
            return false;
        msf_t start, end;
        // Playback runs from the track's LSN plus `frame` to the track's last sector, so it stops
        // at the end of this track. A track at LSN 1000 with 500 sectors and frame 20 plays LSN
        // 1020 through 1499.
        Cdio().cdio_lsn_to_msf(t.lsn + static_cast<int32_t>(frame), &start);
        Cdio().cdio_lsn_to_msf(t.lsn + t.sectors - 1, &end);
        return Cdio().cdio_audio_play_msf(m_cdio.get(), &start, &end) == DRIVER_OP_SUCCESS;
    }

    bool Stop() override { return EnsureOpen() && Cdio().cdio_audio_stop(m_cdio.get()) == DRIVER_OP_SUCCESS; }

    uint32_t Status() override
    {
        cdio_subchannel_t sub{};
        if (!EnsureOpen() || Cdio().cdio_audio_read_subchannel(m_cdio.get(), &sub) != DRIVER_OP_SUCCESS)
            return 0;
        // Playing maps to 1 and paused to 3. Every other status, including a failed subchannel
        // read, maps to 0.
        if (sub.audio_status == CDIO_MMC_READ_SUB_ST_PLAY)
            return 1;
        if (sub.audio_status == CDIO_MMC_READ_SUB_ST_PAUSED)
            return 3;
        return 0;
    }

    bool Position(const CdToc& toc, uint32_t& packed) override
    {
        cdio_subchannel_t sub{};
        if (!EnsureOpen() || Cdio().cdio_audio_read_subchannel(m_cdio.get(), &sub) != DRIVER_OP_SUCCESS)
            return false;
        // The subchannel gives the disc's track number, and subtracting the first track number
        // turns it into a table index. If the first track is 1, track 3 becomes index 2.
        const int track = sub.track - Cdio().cdio_get_first_track_num(m_cdio.get());
        if (track < 0 || track >= static_cast<int>(toc.tracks.size()))
            return false;
        // Subtracting CDIO_PREGAP_SECTORS gives sectors from the track start. Positions below zero
        // clamp to 0, and only the low 16 bits fit in the packed value.
        const lba_t rel = Cdio().cdio_msf_to_lba(&sub.rel_addr) - CDIO_PREGAP_SECTORS;
        packed = static_cast<uint32_t>(track) << 16 | (static_cast<uint32_t>(rel < 0 ? 0 : rel) & 0xFFFF);
        return true;
    }

private:
    // A failed open leaves m_cdio null, so the next command tries to open again.
    bool EnsureOpen()
    {
        if (!m_cdio)
            m_cdio.reset(Cdio().cdio_open(m_path.c_str(), DRIVER_DEVICE));
        return m_cdio != nullptr;
    }

    std::string m_path;
    CdioPtr m_cdio;
};

// Disc images have no audio output of their own: the commands fail.
class ImageAnalogDrive final : public CdAnalogDrive {
public:
    bool Play(const CdToc&, int, uint32_t) override { return false; }
    bool Stop() override { return false; }
    uint32_t Status() override { return 0; }
    bool Position(const CdToc&, uint32_t&) override { return false; }
};

// g_mutex guards g_drives and g_scanned. Entries are only appended, never removed, so a drive
// index stays valid once handed out.
std::mutex g_mutex;
std::vector<Drive> g_drives;
bool g_scanned = false;

// Called with the lock held: the system's drives are listed once, on first use.
void ScanLocked()
{
    // The flag is set before libcdio is loaded, so a failed load or device listing is never
    // retried. Cue-sheet images can still join the list afterwards.
    if (g_scanned)
        return;
    g_scanned = true;
    if (!LoadCdio())
        return;
    char** devices = Cdio().cdio_get_devices(DRIVER_DEVICE);
    if (!devices)
        return;
    // The device list is null-terminated. Each name is copied into a std::string before the list
    // is freed.
    for (char** d = devices; *d; ++d)
        g_drives.push_back({*d, false, nullptr});
    Cdio().cdio_free_device_list(devices);
}

// Called with the lock held: the index of the listed drive or image at `path`, or -1.
int IndexOfLocked(const std::string& path)
{
    ScanLocked();
    for (size_t i = 0; i < g_drives.size(); ++i) {
        if (g_drives[i].path == path)
            return static_cast<int>(i);
    }
    return -1;
}

std::string WithoutTrailingSlash(std::string path)
{
    // A lone "/" is kept; "/mnt/cd//" becomes "/mnt/cd".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

bool EndsWithCue(const std::string& path)
{
    if (path.size() < 4)
        return false;
    // The match ignores case, so "Album.CUE" counts.
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".cue";
}

// The path of a listed drive and whether it is a disc image; false for an index outside.
bool Lookup(int drive, std::string& path, bool& image)
{
    std::lock_guard lock(g_mutex);
    ScanLocked();
    if (drive < 0 || drive >= static_cast<int>(g_drives.size()))
        return false;
    // Values are copied out under the lock so callers can use them after it is released.
    path = g_drives[static_cast<size_t>(drive)].path;
    image = g_drives[static_cast<size_t>(drive)].image;
    return true;
}

} // namespace

int DriveCount()
{
    std::lock_guard lock(g_mutex);
    ScanLocked();
    return static_cast<int>(g_drives.size());
}

std::string DrivePath(int drive)
{
    std::string path;
    bool image = false;
    return Lookup(drive, path, image) ? path : std::string();
}

bool IsImage(int drive)
{
    std::string path;
    bool image = false;
    return Lookup(drive, path, image) && image;
}

int RegisterImage(const std::string& cuePath)
{
    const std::string path = WithoutTrailingSlash(cuePath);
    {
        std::lock_guard lock(g_mutex);
        if (int listed = IndexOfLocked(path); listed >= 0)
            return listed;
    }
    // Parse outside the lock; only a readable image joins the list.
    if (!LoadCdio())
        return -1;
    // The probe handle only checks that the cue sheet parses; it closes at scope exit.
    CdioPtr probe(Cdio().cdio_open(path.c_str(), DRIVER_BINCUE));
    if (!probe)
        return -1;
    std::lock_guard lock(g_mutex);
    // The list is checked again after relocking. Another thread may have registered the same path
    // while this one parsed, and this check keeps that path from appearing twice.
    if (int listed = IndexOfLocked(path); listed >= 0)
        return listed;
    g_drives.push_back({path, true, nullptr});
    return static_cast<int>(g_drives.size()) - 1;
}

int DriveForFolder(const std::string& folder)
{
    const std::string path = WithoutTrailingSlash(folder);
    // Cue-sheet paths are registered on demand. Any other folder must equal a listed device path
    // exactly, or the result is -1.
    if (EndsWithCue(path))
        return RegisterImage(path); // looks the list up first
    std::lock_guard lock(g_mutex);
    return IndexOfLocked(path);
}

int DriveForTrackPath(const std::string& trackPath)
{
    const size_t slash = trackPath.rfind('/');
    // Everything before the last slash is taken as the folder, so "/dev/cdrom/01" looks up
    // "/dev/cdrom". A path with no slash gives -1.
    return slash == std::string::npos ? -1 : DriveForFolder(trackPath.substr(0, slash));
}

CdioPtr Open(int drive, int& error)
{
    std::string path;
    bool image = false;
    if (!Lookup(drive, path, image)) {
        error = BASS_ERROR_DEVICE;
        return nullptr;
    }
    CdioPtr cdio(Cdio().cdio_open(path.c_str(), image ? DRIVER_BINCUE : DRIVER_DEVICE));
    if (!cdio) {
        error = BASS_ERROR_NOCD;
        return nullptr;
    }
    const track_t count = Cdio().cdio_get_num_tracks(cdio.get());
    // A disc reporting zero tracks is treated as no disc at all.
    if (count == CDIO_INVALID_TRACK || count == 0) {
        error = BASS_ERROR_NOCD;
        return nullptr;
    }
    error = 0;
    return cdio;
}

bool ReadToc(CdIo_t* cdio, CdToc& toc)
{
    // Cleared first so a reused CdToc keeps no tracks from an earlier disc.
    toc = {};
    const track_t first = Cdio().cdio_get_first_track_num(cdio);
    const track_t count = Cdio().cdio_get_num_tracks(cdio);
    if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0)
        return false;
    const lsn_t leadout = Cdio().cdio_get_track_lsn(cdio, CDIO_CDROM_LEADOUT_TRACK);
    if (leadout == CDIO_INVALID_LSN)
        return false;
    for (track_t i = 0; i < count; ++i) {
        const track_t number = static_cast<track_t>(first + i);
        CdTrack track;
        track.lsn = Cdio().cdio_get_track_lsn(cdio, number);
        // Each length is the next track's start minus this track's start, with the last track
        // ending at the lead-out. Starts 0 and 15000 with lead-out 30000 give 15000 sectors each.
        // A decreasing start rejects the whole table.
        const lsn_t next = i + 1 < count ? Cdio().cdio_get_track_lsn(cdio, static_cast<track_t>(number + 1)) : leadout;
        if (track.lsn == CDIO_INVALID_LSN || next == CDIO_INVALID_LSN || next < track.lsn)
            return false;
        track.sectors = next - track.lsn;
        // Every format other than audio marks a data track.
        track.audio = Cdio().cdio_get_track_format(cdio, number) == TRACK_FORMAT_AUDIO;
        toc.tracks.push_back(track);
    }
    toc.leadoutLsn = leadout;
    return true;
}

bool Details(int drive, CdDriveDetails& details)
{
    details = {};
    std::string path;
    bool image = false;
    if (!Lookup(drive, path, image))
        return false;
    if (image) {
        // A disc image reads like a drive that holds an audio CD and nothing else.
        details.product = "Disc image";
        // This is the same layer bit the table below gives to CDIO_DRIVE_CAP_READ_CD_DA.
        details.rwflags = 0x1000000;
        return true;
    }
    CdioPtr cdio(Cdio().cdio_open(path.c_str(), DRIVER_DEVICE));
    if (!cdio)
        return true; // the drive exists; it just tells nothing without a disc
    cdio_hwinfo_t hw{};
    // If hwinfo fails, vendor, product and revision stay empty.
    if (Cdio().cdio_get_hwinfo(cdio.get(), &hw)) {
        details.vendor = hw.psz_vendor;
        details.product = hw.psz_model;
        details.revision = hw.psz_revision;
    }
    cdio_drive_read_cap_t read = 0;
    cdio_drive_write_cap_t write = 0;
    cdio_drive_misc_cap_t misc = 0;
    // The error and unknown sentinels are cleared so they cannot set capability bits. The write
    // capabilities are read but not used.
    Cdio().cdio_get_drive_cap(cdio.get(), &read, &write, &misc);
    if (read == CDIO_DRIVE_CAP_ERROR || read == CDIO_DRIVE_CAP_UNKNOWN)
        read = 0;
    if (misc == CDIO_DRIVE_CAP_ERROR || misc == CDIO_DRIVE_CAP_UNKNOWN)
        misc = 0;
    const struct {
        uint32_t cdio;
        uint32_t layer;
    } readBits[] = {
        {CDIO_DRIVE_CAP_READ_CD_R, 0x1},
        {CDIO_DRIVE_CAP_READ_CD_RW, 0x2},
        {CDIO_DRIVE_CAP_READ_DVD_ROM, 0x8},
        {CDIO_DRIVE_CAP_READ_DVD_R, 0x10},
        {CDIO_DRIVE_CAP_READ_DVD_RAM, 0x20},
        {CDIO_DRIVE_CAP_READ_MODE2_FORM1, 0x100000},
        {CDIO_DRIVE_CAP_READ_MODE2_FORM2, 0x200000},
        {CDIO_DRIVE_CAP_READ_CD_DA, 0x1000000},
        {CDIO_DRIVE_CAP_READ_MCN, 0x40000000},
        {CDIO_DRIVE_CAP_READ_AUDIO, 0x10000},
    };
    // Each libcdio read capability listed in the table sets its layer bit; read bits missing from
    // the table are dropped.
    for (const auto& bit : readBits) {
        if (read & bit.cdio)
            details.rwflags |= bit.layer;
    }
    if (misc & CDIO_DRIVE_CAP_MISC_MULTI_SESSION)
        details.rwflags |= 0x400000;
    details.canOpen = (misc & CDIO_DRIVE_CAP_MISC_EJECT) != 0;
    details.canLock = (misc & CDIO_DRIVE_CAP_MISC_LOCK) != 0;
    details.cdText = Cdio().cdio_get_cdtext(cdio.get()) != nullptr;
    return true;
}

CdAnalogDrive* Analog(int drive)
{
    std::lock_guard lock(g_mutex);
    ScanLocked();
    if (drive < 0 || drive >= static_cast<int>(g_drives.size()))
        return nullptr;
    Drive& d = g_drives[static_cast<size_t>(drive)];
    // The player is created once and owned by the list entry. The pointer returned stays usable
    // until ReplaceAnalog replaces that drive's player.
    if (!d.analog) {
        if (d.image)
            d.analog = std::make_unique<ImageAnalogDrive>();
        else
            d.analog = std::make_unique<CdioAnalogDrive>(d.path);
    }
    return d.analog.get();
}

void ReplaceAnalog(int drive, std::unique_ptr<CdAnalogDrive> player)
{
    std::lock_guard lock(g_mutex);
    ScanLocked();
    // An index outside the list is ignored, and the given player is destroyed. Otherwise the
    // previous player is freed, so pointers Analog returned earlier for this drive must not be
    // used afterwards.
    if (drive >= 0 && drive < static_cast<int>(g_drives.size()))
        g_drives[static_cast<size_t>(drive)].analog = std::move(player);
}

} // namespace morvex::bass::cd
