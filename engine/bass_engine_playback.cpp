// Playing, pausing, resuming, stopping and closing the open item, and the channel setters for
// volume, balance, pitch, tempo and playback rate with their read-out texts.
#include "engine/bass_engine.h"
#include "engine/bass_engine_error.h"
#include "engine/bass_engine_readouts.h"
#include "engine/bass_engine_state.h"
#include "engine/bass_engine_url_opener.h"

#include "core/slider_value_texts.h"
#include "platform/bass/bass.h"

namespace morvex {

namespace {

uint32_t AnalogDrive()
{
    return static_cast<uint32_t>(BASSAPI_AnalogCDDrive);
}

// Starts a channel; a failure drops the item and goes through the error rule.
void PlayChannel(uint32_t channel, const char* failureMessage)
{
    // The false argument keeps the channel's current position instead of restarting it, so a seek
    // to the start mark made just before this call still holds.
    if (BASS_ChannelPlay(channel, false))
        return;
    // The type is set to unsupported before the message, so a later Play takes the Unknown File
    // Type branch and CurrentChannelHandle gives 0, which makes Stop and the attribute setters do
    // nothing.
    MORVEX_AUDIOVIDEO_API_MediaType = MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE;
    ShowEngineFailure(QString::fromLatin1(failureMessage));
}

// Applies one attribute to the channel that the media kind selects. Attributes flagged
// needsTempoStream are skipped unless MORVEX_AUDIOVIDEO_API_UseTempoStream is set.
void SetAttribute(uint32_t attribute, float value, bool needsTempoStream)
{
    if (needsTempoStream && !MORVEX_AUDIOVIDEO_API_UseTempoStream)
        return;
    const uint32_t channel = CurrentChannelHandle();
    // A zero handle means no channel exists for this media kind (analog CD, video, unsupported),
    // so nothing is set.
    if (channel != 0)
        BASS_ChannelSetAttribute(channel, attribute, value); // a failure is ignored
}

} // namespace

// Analog CD tracks play on the drive rather than through a channel, so they get 0 here, as do
// video, input-plug-in and unsupported kinds.
uint32_t CurrentChannelHandle()
{
    switch (MORVEX_AUDIOVIDEO_API_MediaType.load()) {
    case MORVEX_AUDIOVIDEO_API_mtStream: return BASSAPI_StreamHandle;
    case MORVEX_AUDIOVIDEO_API_mtShoutcastStream: return BASSAPI_URLStreamHandle;
    case MORVEX_AUDIOVIDEO_API_mtMOD: return BASSAPI_MusicHandle;
    case MORVEX_AUDIOVIDEO_API_mtCDTrack: return BASSAPI_CDStreamHandle;
    default: return 0;
    }
}

void BASSAPI_Play()
{
    // The state becomes playing before any start is tried and stays so when a start fails; a
    // failure changes only the media type.
    MORVEX_AUDIOVIDEO_API_PlayerState = MORVEX_AUDIOVIDEO_API_psPlaying;
    switch (MORVEX_AUDIOVIDEO_API_MediaType.load()) {
    case MORVEX_AUDIOVIDEO_API_mtStream: {
        const uint32_t channel = BASSAPI_StreamHandle;
        // A marked local file is sought to its start mark before it plays, and SeekChannel moves
        // the fade position to the same place.
        if (StartMarkApplies())
            SeekChannel(channel, MORVEX_AUDIOVIDEO_API_StartPosition);
        PlayChannel(channel, "Can't play stream");
        break;
    }
    case MORVEX_AUDIOVIDEO_API_mtShoutcastStream: PlayChannel(BASSAPI_URLStreamHandle, "Can't play stream"); break;
    case MORVEX_AUDIOVIDEO_API_mtMOD: PlayChannel(BASSAPI_MusicHandle, "Can't play music"); break;
    case MORVEX_AUDIOVIDEO_API_mtCDTrack: PlayChannel(BASSAPI_CDStreamHandle, "Can't play CD stream"); break;
    case MORVEX_AUDIOVIDEO_API_mtCDAnalogTrack:
        // The track plays from frame 0. BASSAPI_AnalogCDPlaying records that the drive is
        // sounding, and Pause and Resume test it before they touch the drive.
        if (BASS_CD_Analog_Play(AnalogDrive(), static_cast<uint32_t>(BASSAPI_AnalogCDTrack), 0)) {
            BASSAPI_AnalogCDPlaying = true;
        } else {
            MORVEX_AUDIOVIDEO_API_MediaType = MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE;
            ShowEngineFailure(QStringLiteral("Can't play CD Track"));
        }
        break;
    case MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE:
        // Shown only when the library has a code to show (the opening failed silently).
        ShowEngineError(QStringLiteral("Unknown File Type"));
        break;
    default: break; // video and input-plug-in kinds play nothing here
    }
}

void BASSAPI_Pause()
{
    MORVEX_AUDIOVIDEO_API_PlayerState = MORVEX_AUDIOVIDEO_API_psPaused;
    // The drive is not a BASS channel, so it is stopped by hand here after its frame is saved, and
    // Resume restarts it from that frame.
    if (BASSAPI_AnalogCDPlaying) {
        const uint32_t position = BASS_CD_Analog_GetPosition(AnalogDrive());
        // A failed read resumes from the track's start rather than from frame 65535.
        BASSAPI_AnalogCDPausedPosition = position == kFailed32 ? 0 : (position & 0xFFFF);
        BASS_CD_Analog_Stop(AnalogDrive());
    }
    // BASS_Pause halts the whole output, so every open channel pauses, not only the current one.
    BASS_Pause();
}

void BASSAPI_Resume()
{
    MORVEX_AUDIOVIDEO_API_PlayerState = MORVEX_AUDIOVIDEO_API_psPlaying;
    if (BASSAPI_AnalogCDPlaying) {
        // Restarts the drive at the frame saved by Pause. Clearing it afterwards means a second
        // resume without a pause starts the track again from frame 0.
        BASS_CD_Analog_Play(AnalogDrive(), static_cast<uint32_t>(BASSAPI_AnalogCDTrack),
                            BASSAPI_AnalogCDPausedPosition);
        BASSAPI_AnalogCDPausedPosition = 0;
    }
    // Restarts the output that BASS_Pause halted.
    BASS_Start();
}

void BASSAPI_Stop()
{
    MORVEX_AUDIOVIDEO_API_PlayerState = MORVEX_AUDIOVIDEO_API_psStopped;
    // A station still connecting is given up at once: the user stopped it.
    CancelInternetStreamOpening();
    switch (MORVEX_AUDIOVIDEO_API_MediaType.load()) {
    case MORVEX_AUDIOVIDEO_API_mtStream:
    case MORVEX_AUDIOVIDEO_API_mtShoutcastStream:
    case MORVEX_AUDIOVIDEO_API_mtMOD:
    case MORVEX_AUDIOVIDEO_API_mtCDTrack:
        // Stop only halts the channel; the handle stays allocated until BASSAPI_CloseFile frees
        // it.
        if (const uint32_t channel = CurrentChannelHandle(); channel != 0)
            BASS_ChannelStop(channel);
        break;
    case MORVEX_AUDIOVIDEO_API_mtCDAnalogTrack:
        BASS_CD_Analog_Stop(AnalogDrive());
        // Stopped analog playback is over: a later pause or resume of another item must not
        // touch the drive again.
        BASSAPI_AnalogCDPlaying = false;
        BASSAPI_AnalogCDPausedPosition = 0;
        break;
    default: break;
    }
}

// Every handle kind is freed whatever the media type is, so closing also releases the handles
// after a failed play has reset the type to unsupported.
void BASSAPI_CloseFile()
{
    FreeStreamHandle(BASSAPI_StreamHandle);
    CancelInternetStreamOpening();
    // The Shoutcast state is reset only when a URL stream existed.
    if (BASSAPI_URLStreamHandle != 0) {
        FreeStreamHandle(BASSAPI_URLStreamHandle);
        MORVEX_AUDIOVIDEO_API_ShoutcastState = ssShoutcastNotActivated;
    }
    FreeMusicHandle(BASSAPI_MusicHandle);
    FreeStreamHandle(BASSAPI_CDStreamHandle);
}

// Each setter converts its slider value, stores the read-out text and then applies the value. The
// text is updated even when no channel is open. For example, volume 78 gives factor 0.78 and
// "78%".
void BASSAPI_SetVolume()
{
    const float factor = VolumeToFactor(MORVEX_AUDIOVIDEO_API_VolumeValue);
    SliderValueTexts[svtVolume] = VolumeReadOut(factor);
    SetAttribute(BASS_ATTRIB_VOL, factor, false);
}

void BASSAPI_SetBalance()
{
    const float pan = BalanceToPan(MORVEX_AUDIOVIDEO_API_BalanceValue);
    SliderValueTexts[svtBalance] = BalanceReadOut(pan);
    SetAttribute(BASS_ATTRIB_PAN, pan, false);
}

void BASSAPI_SetPitch()
{
    // For example, slider 75 gives (75 - 50) * 0.48 = 12 semitones, read out as "12 semitones".
    const float semitones = PitchToSemitones(MORVEX_AUDIOVIDEO_API_PitchValue);
    SliderValueTexts[svtPitch] = PitchReadOut(semitones);
    SetAttribute(BASS_ATTRIB_TEMPO_PITCH, semitones, true);
}

void BASSAPI_SetTempo()
{
    const float percent = TempoToPercent(MORVEX_AUDIOVIDEO_API_TempoValue);
    SliderValueTexts[svtTempo] = TempoReadOut(percent);
    SetAttribute(BASS_ATTRIB_TEMPO, percent, true);
}

void BASSAPI_SetSampleRate()
{
    // The channel info is copied into a local record, and its Frequency is the base rate. With
    // 44100 Hz, slider 100 gives 88200 Hz and the text "88200Hz".
    const MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord info = MORVEX_AUDIOVIDEO_API_ChannelsInfo;
    const float hz = SampleRateToHz(MORVEX_AUDIOVIDEO_API_SampleRateValue, info.Frequency);
    SliderValueTexts[svtSampleRate] = SampleRateReadOut(hz);
    SetAttribute(BASS_ATTRIB_TEMPO_FREQ, hz, true);
}

} // namespace morvex
