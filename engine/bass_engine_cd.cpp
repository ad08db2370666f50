// CD services of the BASS engine: finding the drive and track of a track path, the disc's CDDB
// identifier, the disc's track list, and the device and CD-drive reports.
#include "engine/bass_engine.h"
#include "engine/bass_engine_cd_paths.h"
#include "engine/bass_engine_report_texts.h"
#include "engine/bass_engine_state.h"

#include "core/ui_service.h"
#include "platform/bass/bass.h"

namespace morvex {

namespace {

QString TextOf(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

void ShowReport(const QString& caption, const QString& text)
{
    MessageRequest request;
    request.caption = caption;
    request.text = text;
    request.buttons = mbOk;
    request.owner = MORVEX_AUDIOVIDEO_API_MainWindowHandle;
    Ui().Message(request);
}

} // namespace

// Track comes from the file name and Drive from the folder, each on its own, so either can be -1
// while the other is valid.
void ParseCDTrackFileName(const QString& Path, int32_t& Drive, int32_t& Track)
{
    Track = CDTrackIndexFromPath(Path);
    Drive = CDDriveIndexOfPath(CDDrivePathOf(Path));
}

void BASSAPI_GetCDDiscID()
{
    int32_t drive = -1, track = -1;
    ParseCDTrackFileName(MORVEX_AUDIOVIDEO_API_CDTrackFileName, drive, track);
    // With no drive the query stays empty, and CDDiscIDFromQuery then gives an empty identifier
    // too, because an empty text has no blank.
    const QString query = drive < 0 ? QString() : TextOf(BASS_CD_GetID(static_cast<uint32_t>(drive), BASS_CDID_CDDB));
    MORVEX_AUDIOVIDEO_API_CDDBQuery = query;
    MORVEX_AUDIOVIDEO_API_CDDiscID = CDDiscIDFromQuery(query);
}

bool BASSAPI_GetCDTrackList()
{
    // The list is cleared before any check, so every early return leaves it empty.
    MORVEX_AUDIOVIDEO_API_CDTrackList.clear();
    int32_t drive = -1, track = -1;
    ParseCDTrackFileName(MORVEX_AUDIOVIDEO_API_CDPath, drive, track);
    // The folder keeps its trailing "/" so that CDTrackPath can append the track name directly.
    const QString folder = CDTrackFolder(MORVEX_AUDIOVIDEO_API_CDPath);
    if (drive < 0)
        return false;
    const uint32_t count = BASS_CD_GetTracks(static_cast<uint32_t>(drive));
    if (count == kFailed32)
        return false;
    bool skippedTrack = false;
    // The library counts tracks from 0 while the names count from 01: i = 0 becomes "Track01.CDA".
    for (uint32_t i = 0; i < count; ++i) {
        if (BASS_CD_GetTrackLength(static_cast<uint32_t>(drive), i) == kFailed32) {
            skippedTrack = true; // a data track has no audio length
            continue;
        }
        MORVEX_AUDIOVIDEO_API_CDTrackList << CDTrackPath(folder, static_cast<int32_t>(i));
    }
    // The result is true only when some track had no audio length; a disc of audio tracks alone
    // gives false even with a full list.
    return skippedTrack;
}

void BASSAPI_GetDeviceReport()
{
    DeviceReportFacts facts;
    BASS_DEVICEINFO device{};
    // Device 1 is asked for; when that fails the name stays empty, and that empty name is still
    // stored in the output info below.
    if (BASS_GetDeviceInfo(1, &device))
        facts.DeviceName = TextOf(device.name);
    MORVEX_AUDIOVIDEO_API_DSPOutputInfo.DeviceName = facts.DeviceName;
    BASS_INFO info{};
    // When the library has no info, the facts keep their defaults and the report is still built
    // and shown.
    if (BASS_GetInfo(&info)) {
        facts.Flags = info.flags;
        facts.HardwareMemory = info.hwsize;
        facts.FreeHardwareMemory = info.hwfree;
        facts.FreeSampleSlots = info.freesam;
        facts.Free3DSampleSlots = info.free3d;
        facts.MinRate = info.minrate;
        facts.MaxRate = info.maxrate;
        facts.DirectSoundVersion = info.dsver;
        facts.Latency = info.latency;
        facts.MinBuffer = info.minbuf;
    }
    MORVEX_AUDIOVIDEO_API_DeviceReport = BuildDeviceReportText(facts);
    ShowReport(QStringLiteral("BASS INFO"), MORVEX_AUDIOVIDEO_API_DeviceReport);
}

void BASSAPI_GetCDDriveReport()
{
    BASS_CD_INFO info{};
    // The loop stops at the first drive index the library rejects, and each drive before it gets
    // its own message box.
    for (uint32_t drive = 0; BASS_CD_GetInfo(drive, &info); ++drive) {
        CDDriveReportFacts facts;
        facts.Vendor = TextOf(info.vendor);
        facts.Product = TextOf(info.product);
        facts.Revision = TextOf(info.rev);
        facts.ReadWriteFlags = info.rwflags;
        facts.MaxSpeed = info.maxspeed;
        facts.CacheSize = info.cache;
        facts.CanReadCDText = info.cdtext;
        MORVEX_AUDIOVIDEO_API_CDDriveReport = BuildCDDriveReportText(static_cast<int>(drive), facts);
        ShowReport(QStringLiteral("BASS CD Drives INFO"), MORVEX_AUDIOVIDEO_API_CDDriveReport);
        // The record is reset so that no field left over from this drive carries into the next
        // one.
        info = BASS_CD_INFO{};
    }
}

} // namespace morvex
