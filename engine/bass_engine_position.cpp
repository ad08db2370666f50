// Playing position with the item's start and end marks, seeking, and the end-of-song check.
#include "engine/bass_engine.h"
#include "engine/bass_engine_state.h"
#include "engine/fade.h"

#include "core/rounding.h"
#include "core/text_utils.h"
#include "platform/bass/bass.h"

#include <algorithm>

namespace morvex {

namespace {

bool ChannelStopped(uint32_t channel)
{
    // Only a fully stopped channel counts; a paused or stalled channel is not an ended one.
    return BASS_ChannelIsActive(channel) == BASS_ACTIVE_STOPPED;
}

void EndSong()
{
    // The end is recorded both in the player state and in the SongEnded flag.
    MORVEX_AUDIOVIDEO_API_PlayerState = MORVEX_AUDIOVIDEO_API_psEndOfAudioFile;
    MORVEX_AUDIOVIDEO_API_SongEnded = true;
}

} // namespace

bool StartMarkApplies()
{
    // Equal start and end marks mean no marks at all, and a start mark of 0 needs no seek, so both
    // cases count as not applying.
    return MORVEX_AUDIOVIDEO_API_StartPosition != MORVEX_AUDIOVIDEO_API_EndPosition
           && MORVEX_AUDIOVIDEO_API_StartPosition > 0;
}

void SeekChannel(uint32_t Channel, int64_t Seconds)
{
    // Whole seconds are turned into a byte offset of this channel, so the seek matches the
    // channel's own sample format. For example, 10 s of 44100 Hz stereo 16-bit is 1,764,000 bytes.
    // The fade module receives the same offset before the seek.
    const uint64_t bytes = BASS_ChannelSeconds2Bytes(Channel, static_cast<double>(Seconds));
    SetFadePosition(static_cast<int64_t>(bytes));
    BASS_ChannelSetPosition(Channel, bytes, BASS_POS_BYTE);
}

void BASSAPI_SetPosition()
{
    // The 0..100 slider is taken as a share of the length. For example, Length 200 with
    // PositionValue 25 gives 50 s.
    int64_t target = MORVEX_AUDIOVIDEO_API_Length * static_cast<int64_t>(MORVEX_AUDIOVIDEO_API_PositionValue) / 100;
    switch (MORVEX_AUDIOVIDEO_API_MediaType.load()) {
    case MORVEX_AUDIOVIDEO_API_mtStream:
        if (StartMarkApplies())
            target += MORVEX_AUDIOVIDEO_API_StartPosition;
        SeekChannel(BASSAPI_StreamHandle, target);
        break;
    case MORVEX_AUDIOVIDEO_API_mtMOD: SeekChannel(BASSAPI_MusicHandle, target); break;
    case MORVEX_AUDIOVIDEO_API_mtCDTrack: SeekChannel(BASSAPI_CDStreamHandle, target); break;
    case MORVEX_AUDIOVIDEO_API_mtCDAnalogTrack:
        // The drive takes positions in CD frames, 75 per second, and playback restarts there; 50 s
        // becomes frame 3750.
        BASS_CD_Analog_Play(static_cast<uint32_t>(BASSAPI_AnalogCDDrive), static_cast<uint32_t>(BASSAPI_AnalogCDTrack),
                            static_cast<uint32_t>(RoundHalfEven64(static_cast<double>(target) * 75.0)));
        break;
    default: break; // internet streams cannot be sought
    }
}

void BASSAPI_GetPosition()
{
    const MORVEX_AUDIOVIDEO_API_MediaFileType type = MORVEX_AUDIOVIDEO_API_MediaType;
    switch (type) {
    case MORVEX_AUDIOVIDEO_API_mtStream:
    case MORVEX_AUDIOVIDEO_API_mtShoutcastStream:
    case MORVEX_AUDIOVIDEO_API_mtMOD:
    case MORVEX_AUDIOVIDEO_API_mtCDTrack: {
        const uint32_t channel = CurrentChannelHandle();
        const uint64_t bytes = BASS_ChannelGetPosition(channel, BASS_POS_BYTE);
        // A failed read (kFailed64) counts as 0 s instead of being converted.
        const double seconds = bytes == kFailed64 ? 0.0 : BASS_ChannelBytes2Seconds(channel, bytes);
        // Negative seconds are clamped to 0, then rounded with halves going to the even neighbour.
        MORVEX_AUDIOVIDEO_API_Position = RoundHalfEven64(std::max(seconds, 0.0));
        if (type == MORVEX_AUDIOVIDEO_API_mtStream && StartMarkApplies())
            MORVEX_AUDIOVIDEO_API_Position -= MORVEX_AUDIOVIDEO_API_StartPosition;
        break;
    }
    case MORVEX_AUDIOVIDEO_API_mtCDAnalogTrack: {
        const uint32_t packed = BASS_CD_Analog_GetPosition(static_cast<uint32_t>(BASSAPI_AnalogCDDrive));
        // Only the low 16 bits hold the frame, and a failed read counts as frame 0. For example,
        // 3750 frames gives 50 s.
        const uint32_t frames = packed == kFailed32 ? 0 : (packed & 0xFFFF);
        MORVEX_AUDIOVIDEO_API_Position = RoundHalfEven64(frames / 75.0);
        break;
    }
    default: return; // no channel: every value stays as it is
    }
    const int64_t position = MORVEX_AUDIOVIDEO_API_Position;
    SecondsToMinSec(MORVEX_AUDIOVIDEO_API_PositionMinutes, MORVEX_AUDIOVIDEO_API_PositionSeconds, position);
    MORVEX_AUDIOVIDEO_API_PositionValue =
        static_cast<int32_t>(position * 100 / std::max<int64_t>(MORVEX_AUDIOVIDEO_API_Length, 1));
}

void BASSAPI_CheckPlaybackEnd()
{
    // Only a playing item can end; paused and stopped items are not checked.
    if (MORVEX_AUDIOVIDEO_API_PlayerState != MORVEX_AUDIOVIDEO_API_psPlaying)
        return;
    switch (MORVEX_AUDIOVIDEO_API_MediaType.load()) {
    case MORVEX_AUDIOVIDEO_API_mtStream: {
        // With an end mark set, the stream ends once its position reaches Length, which for a
        // marked stream is counted from the start mark.
        const bool endMarkReached = MORVEX_AUDIOVIDEO_API_StartPosition != MORVEX_AUDIOVIDEO_API_EndPosition
                                    && MORVEX_AUDIOVIDEO_API_EndPosition != 0
                                    && MORVEX_AUDIOVIDEO_API_Position >= MORVEX_AUDIOVIDEO_API_Length;
        if (ChannelStopped(BASSAPI_StreamHandle) || endMarkReached)
            EndSong();
        break;
    }
    case MORVEX_AUDIOVIDEO_API_mtShoutcastStream:
        if (ChannelStopped(BASSAPI_URLStreamHandle))
            EndSong();
        break;
    case MORVEX_AUDIOVIDEO_API_mtCDTrack:
        if (ChannelStopped(BASSAPI_CDStreamHandle))
            EndSong();
        break;
    case MORVEX_AUDIOVIDEO_API_mtMOD:
        // A module may loop for ever: its length ends it.
        if (ChannelStopped(BASSAPI_MusicHandle) || MORVEX_AUDIOVIDEO_API_Position > MORVEX_AUDIOVIDEO_API_Length)
            EndSong();
        break;
    case MORVEX_AUDIOVIDEO_API_mtCDAnalogTrack:
        // The drive has no channel, so its own activity state is tested.
        if (BASS_CD_Analog_IsActive(static_cast<uint32_t>(BASSAPI_AnalogCDDrive)) == BASS_ACTIVE_STOPPED)
            EndSong();
        break;
    default: break;
    }
}

} // namespace morvex
