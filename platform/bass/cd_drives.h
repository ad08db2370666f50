// The layer's CD drive list: the system's CD drives, followed by .cue/.bin disc images that were
// registered as drives. A drive's index is its place in this list and its path is the device
// (for example /dev/sr0) or the image's .cue file; a track path is "<drive path>/TrackNN.CDA".
// Each drive has an analog player for the drive's own audio commands, which tests replace with
// a fake.
#pragma once

#include "platform/bass/cdio_library.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace morvex::bass {

inline constexpr int kCdSectorBytes = 2352; // one frame of 1/75 s: 588 stereo 16-bit samples
inline constexpr int kCdBytesPerSecond = 176400;
inline constexpr int kCdLeadInFrames = 150;

struct CdioDeleter {
    void operator()(CdIo_t* cdio) const { Cdio().cdio_destroy(cdio); }
};
using CdioPtr = std::unique_ptr<CdIo_t, CdioDeleter>;

struct CdTrack {
    int32_t lsn = 0; // first sector, counted from the end of the lead-in
    int32_t sectors = 0;
    bool audio = false;
};

struct CdToc {
    std::vector<CdTrack> tracks;
    int32_t leadoutLsn = 0;
};

// The drive's own playback commands (audio out of the drive, not through the player).
class CdAnalogDrive {
public:
    virtual ~CdAnalogDrive() = default;
    // Plays from `frame` (1/75 s) inside the 0-based track to the end of that track.
    virtual bool Play(const CdToc& toc, int track, uint32_t frame) = 0;
    virtual bool Stop() = 0;
    // 0 stopped, 1 playing, 3 paused.
    virtual uint32_t Status() = 0;
    // The 0-based track in the high word, the frame inside it in the low word; false when the
    // drive cannot tell.
    virtual bool Position(const CdToc& toc, uint32_t& packed) = 0;
};

struct CdDriveDetails {
    std::string vendor, product, revision;
    uint32_t rwflags = 0; // capability bits as the engine's drive report reads them
    bool canOpen = false, canLock = false, cdText = false;
    uint32_t maxSpeed = 0, cacheKb = 0;
};

namespace cd {

int DriveCount();
// Empty for an index outside the list.
std::string DrivePath(int drive);
// True for a registered disc image.
bool IsImage(int drive);
// Adds a disc image (its .cue file) as a drive and returns its index; an image registered
// before keeps its index. -1 when the file cannot be opened as a disc image.
int RegisterImage(const std::string& cuePath);
// The drive whose path is `folder` (a trailing "/" is ignored); a .cue file not yet in the list
// is registered. -1 when none.
int DriveForFolder(const std::string& folder);

// The drive of a track path "<drive path>/TrackNN.CDA"; -1 when none.
int DriveForTrackPath(const std::string& trackPath);

// Opens the drive; null with a layer error code in `error` (23 no such drive, 12 no disc).
CdioPtr Open(int drive, int& error);
// The table of contents of an open disc; false when it cannot be read.
bool ReadToc(CdIo_t* cdio, CdToc& toc);
bool Details(int drive, CdDriveDetails& details);

// The drive's analog player (created on first use); null for an index outside the list.
CdAnalogDrive* Analog(int drive);
void ReplaceAnalog(int drive, std::unique_ptr<CdAnalogDrive> player);

} // namespace cd
} // namespace morvex::bass
