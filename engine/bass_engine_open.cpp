// Opening an item of every media type, measuring a file's length, and the flag and format
// helpers the opening shares with the rest of the engine.
#include "engine/bass_engine.h"
#include "engine/bass_engine_cd_paths.h"
#include "engine/bass_engine_effects.h"
#include "engine/bass_engine_error.h"
#include "engine/bass_engine_state.h"
#include "engine/bass_engine_stream_texts.h"
#include "engine/bass_engine_url_opener.h"
#include "engine/media_type.h"

#include "core/byte_strings.h"
#include "core/rounding.h"
#include "platform/bass/bass.h"

#include <algorithm>

namespace morvex {

namespace {

// Wraps a decoding channel in a tempo stream when the item uses one. The source is freed with
// the tempo stream. When none can be made, the decoding source could never play: it is freed
// at once, 0 is returned and errorCode holds the library's code of the failed wrap.
uint32_t WrapInTempoStream(uint32_t channel, int& errorCode)
{
    if (!MORVEX_AUDIOVIDEO_API_UseTempoStream)
        return channel;
    const HSTREAM tempo = BASS_FX_TempoCreate(channel, BASS_FX_FREESOURCE);
    if (tempo == 0) {
        errorCode = BASS_ErrorGetCode();
        if (!BASS_StreamFree(channel))
            BASS_MusicFree(channel);
    }
    return tempo;
}

QByteArray LibraryName(const QString& fileName)
{
    return LocalFileName(fileName);
}

bool CDDriveHasTracks(int32_t drive)
{
    if (drive < 0 || !BASS_CD_IsReady(static_cast<uint32_t>(drive)))
        return false;
    const uint32_t tracks = BASS_CD_GetTracks(static_cast<uint32_t>(drive));
    return tracks != 0 && tracks != kFailed32;
}

// The analog track's length in whole seconds; 0 when the library has none.
int64_t AnalogTrackSeconds(int32_t drive, int32_t track)
{
    const uint32_t bytes = BASS_CD_GetTrackLength(static_cast<uint32_t>(drive), static_cast<uint32_t>(track));
    return bytes == kFailed32 ? 0 : CDSecondsFromBytes(bytes);
}

// What happens once a file, module or CD channel exists: the format is read, the fade is set
// up and the channel is wrapped in a tempo stream when the item uses one; the result is stored
// in the media type's handle. A channel that could not be made, or wrapped, drops the item
// and goes through the error rule.
struct OpenSteps {
    const char* failureMessage;
    std::atomic<uint32_t>& handle;
};

bool FailOpen(const char* message, int code)
{
    MORVEX_AUDIOVIDEO_API_MediaType = MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE;
    return ShowEngineFailure(QString::fromLatin1(message), code);
}

// True when the channel was adopted; otherwise `result` holds the error rule's answer.
bool AdoptChannel(const OpenSteps& steps, uint32_t source, bool& result)
{
    MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord info = MORVEX_AUDIOVIDEO_API_ChannelsInfo;
    GetChannelsInfo(source, info);
    MORVEX_AUDIOVIDEO_API_ChannelsInfo = info;
    PrepareFade(source);
    int wrapError = 0;
    const uint32_t handle = WrapInTempoStream(source, wrapError);
    if (handle == 0) {
        result = FailOpen(steps.failureMessage, wrapError);
        return false;
    }
    steps.handle = handle;
    return true;
}

// Length after the item's start and end marks. Marks past the end, or an end before the start,
// never give a length below 1: the position and end checks divide and compare by it.
int64_t LengthWithinMarks(int64_t length)
{
    if (MORVEX_AUDIOVIDEO_API_StartPosition == MORVEX_AUDIOVIDEO_API_EndPosition)
        return length;
    length = MORVEX_AUDIOVIDEO_API_EndPosition != 0
                 ? MORVEX_AUDIOVIDEO_API_EndPosition - MORVEX_AUDIOVIDEO_API_StartPosition
                 : length - MORVEX_AUDIOVIDEO_API_StartPosition;
    return std::max<int64_t>(length, 1);
}

bool OpenStream(const QString& fileName)
{
    const OpenSteps steps{"Can't create stream", BASSAPI_StreamHandle};
    FreeStreamHandle(BASSAPI_StreamHandle);
    const QByteArray name = LibraryName(fileName);
    const HSTREAM source = BASS_StreamCreateFile(false, name.constData(), 0, 0, GetStreamFlags(0));
    if (source == 0)
        return FailOpen(steps.failureMessage, BASS_ErrorGetCode());
    const int64_t length = std::max<int64_t>(ChannelSeconds(source), 1);
    // Bit rate over the whole file, before any marks shorten the length.
    const double bits = static_cast<double>(std::max<qint64>(LocalFileSize(fileName), 0)) * 8.0;
    MORVEX_AUDIOVIDEO_API_Bitrate =
        static_cast<int16_t>(RoundHalfEven64(bits / (static_cast<double>(length) * 1000.0)));
    MORVEX_AUDIOVIDEO_API_Length = LengthWithinMarks(length);
    bool result = true;
    AdoptChannel(steps, source, result);
    return result;
}

bool OpenModule(const QString& fileName)
{
    const OpenSteps steps{"Can't load music", BASSAPI_MusicHandle};
    FreeMusicHandle(BASSAPI_MusicHandle);
    const QByteArray name = LibraryName(fileName);
    const HMUSIC source = BASS_MusicLoad(false, name.constData(), 0, 0, GetStreamFlags(GetMusicFlags()), 0);
    if (source == 0)
        return FailOpen(steps.failureMessage, BASS_ErrorGetCode());
    MORVEX_AUDIOVIDEO_API_Length = std::max<int64_t>(ChannelSeconds(source), 1);
    MORVEX_AUDIOVIDEO_API_Bitrate = 0;
    bool result = true;
    if (AdoptChannel(steps, source, result))
        BASS_ChannelSetAttribute(BASSAPI_MusicHandle, BASS_ATTRIB_MUSIC_PANSEP,
                                 static_cast<float>(MORVEX_AUDIOVIDEO_API_MODPanSeparation));
    return result;
}

bool OpenDigitalCDTrack(const QString& fileName)
{
    const OpenSteps steps{"Can't create CD stream", BASSAPI_CDStreamHandle};
    FreeStreamHandle(BASSAPI_CDStreamHandle);
    ParseCDTrackFileName(fileName, BASSAPI_AnalogCDDrive, BASSAPI_AnalogCDTrack);
    const HSTREAM source = BASS_CD_StreamCreate(static_cast<uint32_t>(BASSAPI_AnalogCDDrive),
                                                static_cast<uint32_t>(BASSAPI_AnalogCDTrack), GetStreamFlags(0));
    if (source == 0)
        return FailOpen(steps.failureMessage, BASS_ErrorGetCode());
    MORVEX_AUDIOVIDEO_API_Length = std::max<int64_t>(ChannelSeconds(source), 1);
    MORVEX_AUDIOVIDEO_API_Bitrate = 128;
    bool result = true;
    AdoptChannel(steps, source, result);
    return result;
}

bool OpenAnalogCDTrack(const QString& fileName)
{
    FreeStreamHandle(BASSAPI_CDStreamHandle);
    ParseCDTrackFileName(fileName, BASSAPI_AnalogCDDrive, BASSAPI_AnalogCDTrack);
    // A drive that is not ready may leave the library's code at 0: still a failure.
    if (!CDDriveHasTracks(BASSAPI_AnalogCDDrive))
        return FailOpen("Can't Create CD Track", BASS_ErrorGetCode());
    MORVEX_AUDIOVIDEO_API_Length =
        std::max<int64_t>(AnalogTrackSeconds(BASSAPI_AnalogCDDrive, BASSAPI_AnalogCDTrack), 1);
    MORVEX_AUDIOVIDEO_API_Bitrate = 128;
    MORVEX_AUDIOVIDEO_API_ChannelsInfo = MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord{44100, 2, 16, 2};
    return true;
}

bool OpenInternetStream(const QString& address)
{
    UrlStreamOpener& opener = BassUrlStreamOpener();
    // An internet stream still open is freed before the new one connects.
    FreeStreamHandle(BASSAPI_URLStreamHandle);
    MORVEX_AUDIOVIDEO_API_ShoutcastState = ssBuffering_Stream;
    uint32_t flags = BASS_STREAM_STATUS;
    if (MORVEX_AUDIOVIDEO_API_FloatSupported)
        flags |= BASS_SAMPLE_FLOAT;

    UrlStreamOpener::Result result;
    if (opener.Start(address, flags)) {
        result = opener.WaitProcessingEvents();
    } else {
        result.outcome = UrlStreamOpener::Result::Outcome::Failed;
        result.errorCode = BASS_ERROR_UNKNOWN;
    }

    switch (result.outcome) {
    case UrlStreamOpener::Result::Outcome::Cancelled:
        // A newer opening or a close took over while this one connected; it owns the state.
        return true;
    case UrlStreamOpener::Result::Outcome::Opened: {
        BASSAPI_URLStreamHandle = result.handle;
        MORVEX_AUDIOVIDEO_API_Length = result.length;
        if (result.infoValid)
            MORVEX_AUDIOVIDEO_API_ChannelsInfo = result.info;
        PrepareFade(result.handle);
        MORVEX_AUDIOVIDEO_API_ShoutcastState = ssShoutcastData_Available;
        return true;
    }
    case UrlStreamOpener::Result::Outcome::Failed: break;
    }
    MORVEX_AUDIOVIDEO_API_ShoutcastState = ssShoutcast_Error;
    // The opening thread's own error code, not this thread's.
    const bool shown = FailOpen("Can't create Internet stream", result.errorCode);
    MORVEX_AUDIOVIDEO_API_ShoutcastState = ssShoutcastNotActivated;
    ClearStationName();
    MORVEX_AUDIOVIDEO_API_StreamDownloadText.Store(QString());
    return shown;
}

// A channel made only to measure or test a file, freed when the object goes.
struct TestChannel {
    uint32_t handle = 0;
    bool module = false;
    ~TestChannel()
    {
        if (handle != 0)
            module ? BASS_MusicFree(handle) : BASS_StreamFree(handle);
    }
};

} // namespace

int64_t ChannelSeconds(uint32_t Channel)
{
    const uint64_t bytes = BASS_ChannelGetLength(Channel, BASS_POS_BYTE);
    if (bytes == kFailed64)
        return 0;
    return RoundHalfEven64(BASS_ChannelBytes2Seconds(Channel, bytes));
}

void FreeStreamHandle(std::atomic<uint32_t>& Handle)
{
    const uint32_t handle = Handle.exchange(0);
    if (handle != 0)
        BASS_StreamFree(handle);
}

void FreeMusicHandle(std::atomic<uint32_t>& Handle)
{
    const uint32_t handle = Handle.exchange(0);
    if (handle == 0)
        return;
    // A module wrapped in a tempo stream is a stream; the flag that said so may already
    // describe the next item, so the kind is told by the library instead.
    if (!BASS_StreamFree(handle))
        BASS_MusicFree(handle);
}

bool BASSAPI_OpenFile()
{
    const QString fileName = MORVEX_AUDIOVIDEO_API_CurrentFileName;
    const MORVEX_AUDIOVIDEO_API_MediaFileType type = GetMediaFileType(fileName);
    MORVEX_AUDIOVIDEO_API_MediaType = type;
    // The figures of the item before are gone: an item that fails to open shows none of them.
    MORVEX_AUDIOVIDEO_API_Position = 0;
    MORVEX_AUDIOVIDEO_API_PositionMinutes = 0;
    MORVEX_AUDIOVIDEO_API_PositionSeconds = 0;
    MORVEX_AUDIOVIDEO_API_PositionValue = 0;
    MORVEX_AUDIOVIDEO_API_Length = 0;
    MORVEX_AUDIOVIDEO_API_Bitrate = 0;
    MORVEX_AUDIOVIDEO_API_ChannelsInfo = MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord{};
    DecideTempoStream(fileName);
    switch (type) {
    case MORVEX_AUDIOVIDEO_API_mtStream: return OpenStream(fileName);
    case MORVEX_AUDIOVIDEO_API_mtShoutcastStream: return OpenInternetStream(fileName);
    case MORVEX_AUDIOVIDEO_API_mtMOD: return OpenModule(fileName);
    case MORVEX_AUDIOVIDEO_API_mtCDTrack: return OpenDigitalCDTrack(fileName);
    case MORVEX_AUDIOVIDEO_API_mtCDAnalogTrack: return OpenAnalogCDTrack(fileName);
    default: return true; // video, input-plug-in kinds and unsupported items open nothing
    }
}

int32_t BASSAPI_GetFileLength(const QString& FileName)
{
    const QByteArray name = LibraryName(FileName);
    TestChannel channel;
    switch (GetMediaFileType(FileName)) {
    case MORVEX_AUDIOVIDEO_API_mtStream:
        channel.handle = BASS_StreamCreateFile(false, name.constData(), 0, 0, 0);
        break;
    case MORVEX_AUDIOVIDEO_API_mtMOD:
        channel.module = true;
        channel.handle = BASS_MusicLoad(false, name.constData(), 0, 0, BASS_MUSIC_PRESCAN, 0);
        break;
    case MORVEX_AUDIOVIDEO_API_mtCDTrack: {
        int32_t drive = -1, track = -1;
        ParseCDTrackFileName(FileName, drive, track);
        channel.handle = BASS_CD_StreamCreate(static_cast<uint32_t>(drive), static_cast<uint32_t>(track), 0);
        break;
    }
    case MORVEX_AUDIOVIDEO_API_mtCDAnalogTrack: {
        int32_t drive = -1, track = -1;
        ParseCDTrackFileName(FileName, drive, track);
        if (!CDDriveHasTracks(drive))
            return 0;
        const int64_t seconds = AnalogTrackSeconds(drive, track);
        return seconds < 1 ? 0 : static_cast<int32_t>(seconds);
    }
    default: return 0;
    }
    if (channel.handle == 0)
        return 0;
    const int64_t seconds = ChannelSeconds(channel.handle);
    return seconds < 1 ? 0 : static_cast<int32_t>(static_cast<uint32_t>(seconds));
}

uint32_t GetStreamFlags(uint32_t BaseFlags)
{
    uint32_t flags = BaseFlags;
    if (MORVEX_AUDIOVIDEO_API_FloatSupported)
        flags |= BASS_SAMPLE_FLOAT;
    if (MORVEX_AUDIOVIDEO_API_UseTempoStream)
        flags |= BASS_STREAM_DECODE;
    return flags;
}

uint32_t GetMusicFlags()
{
    uint32_t flags = BASS_MUSIC_PRESCAN;
    if (MORVEX_AUDIOVIDEO_API_NonInterpolatedMixing)
        flags |= BASS_MUSIC_NONINTER;
    if (MORVEX_AUDIOVIDEO_API_RampingMode == 1)
        flags |= BASS_MUSIC_RAMP;
    else if (MORVEX_AUDIOVIDEO_API_RampingMode == 2)
        flags |= BASS_MUSIC_RAMPS;
    if (MORVEX_AUDIOVIDEO_API_SurroundMode == 1)
        flags |= BASS_MUSIC_SURROUND;
    else if (MORVEX_AUDIOVIDEO_API_SurroundMode == 2)
        flags |= BASS_MUSIC_SURROUND2;
    if (MORVEX_AUDIOVIDEO_API_MODPlaybackMode == 1)
        flags |= BASS_MUSIC_PT1MOD;
    else if (MORVEX_AUDIOVIDEO_API_MODPlaybackMode == 2)
        flags |= BASS_MUSIC_FT2MOD;
    return flags;
}

bool GetChannelsInfo(uint32_t Channel, MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord& Info)
{
    BASS_CHANNELINFO info{};
    if (!BASS_ChannelGetInfo(Channel, &info))
        return false;
    Info.Frequency = info.freq;
    Info.Channels = static_cast<uint8_t>(info.chans);
    Info.Bits = (info.flags & BASS_SAMPLE_8BITS) ? 8 : 16; // float channels report 16 too
    Info.BytesPerSample = Info.Bits / 8;
    return true;
}

} // namespace morvex
