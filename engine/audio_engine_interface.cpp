// Initial values of the audio engine interface and its slot defaults; see audio_engine_interface.h.
#include "engine/audio_engine_interface.h"

#include "engine/engine_registry.h"
#include "engine/supported_file_types.h"

namespace morvex {

void AudioAPIEmptyProcedure() {}

void ResetAudioAPISlots()
{
#define MORVEX_AUDIOVIDEO_API_RESET_SLOT(number, name, type, reserved) \
    MORVEX_AUDIOVIDEO_API_##name = &AudioAPINoOp<type>::call;
    MORVEX_AUDIOVIDEO_API_SLOTS(MORVEX_AUDIOVIDEO_API_RESET_SLOT)
#undef MORVEX_AUDIOVIDEO_API_RESET_SLOT
    MORVEX_AUDIOVIDEO_API_Reserved1 = &AudioAPIEmptyProcedure;
    MORVEX_AUDIOVIDEO_API_Reserved2 = &AudioAPIEmptyProcedure;
    MORVEX_AUDIOVIDEO_API_Reserved3 = &AudioAPIEmptyProcedure;
    MORVEX_AUDIOVIDEO_API_Reserved4 = &AudioAPIEmptyProcedure;
    MORVEX_AUDIOVIDEO_API_Reserved5 = &AudioAPIEmptyProcedure;
    MORVEX_AUDIOVIDEO_API_Reserved6 = &AudioAPIEmptyProcedure;
    MORVEX_AUDIOVIDEO_API_Reserved7 = &AudioAPIEmptyProcedure;
}

void SetAudioAPIDefaults()
{
    ResetAudioAPISlots();
    ClearAudioAPIRegistry();
    ClearSupportedFileTypes();

    MORVEX_AUDIOVIDEO_API_CurrentFileName.clear();
    MORVEX_AUDIOVIDEO_API_StartPosition = 0;
    MORVEX_AUDIOVIDEO_API_EndPosition = 0;
    MORVEX_AUDIOVIDEO_API_VolumeValue = 0;
    MORVEX_AUDIOVIDEO_API_BalanceValue = 0;
    MORVEX_AUDIOVIDEO_API_PitchValue = 0;
    MORVEX_AUDIOVIDEO_API_TempoValue = 0;
    MORVEX_AUDIOVIDEO_API_SampleRateValue = 0;
    MORVEX_AUDIOVIDEO_API_PositionValue = 0;
    MORVEX_AUDIOVIDEO_API_EqualizerSliderValues.fill(0);
    MORVEX_AUDIOVIDEO_API_EqualizerEnabled = false;
    MORVEX_AUDIOVIDEO_API_FadeEnabled = false;
    MORVEX_AUDIOVIDEO_API_AutoGainEnabled = false;
    MORVEX_AUDIOVIDEO_API_DSPPluginEnabled = false;
    MORVEX_AUDIOVIDEO_API_CDPath.clear();
    MORVEX_AUDIOVIDEO_API_CDTrackFileName.clear();
    MORVEX_AUDIOVIDEO_API_RecordingInputIndex = 0;
    MORVEX_AUDIOVIDEO_API_ShowEngineErrors = false;
    MORVEX_AUDIOVIDEO_API_MainWindowHandle = nullptr;
    MORVEX_AUDIOVIDEO_API_ProgramFolder.clear();

    MORVEX_AUDIOVIDEO_API_DSPOutputInfo = {};
    MORVEX_AUDIOVIDEO_API_DSPOutputInfo.Frequency = 44100;
    MORVEX_AUDIOVIDEO_API_DSPOutputInfo.Channels = 2;
    MORVEX_AUDIOVIDEO_API_RecordingInfo = {};
    MORVEX_AUDIOVIDEO_API_CDPlaybackMethod = 0;
    MORVEX_AUDIOVIDEO_API_NonInterpolatedMixing = false;
    MORVEX_AUDIOVIDEO_API_BufferLength = 500;
    MORVEX_AUDIOVIDEO_API_FadeInOutMsecs = 0;
    MORVEX_AUDIOVIDEO_API_RampingMode = 0;
    MORVEX_AUDIOVIDEO_API_SurroundMode = 0;
    MORVEX_AUDIOVIDEO_API_MODPlaybackMode = 0;
    MORVEX_AUDIOVIDEO_API_MODPanSeparation = 50;

    MORVEX_AUDIOVIDEO_API_WaveWriterFileName.clear();
    MORVEX_AUDIOVIDEO_API_WaveWriterActive = false;
    MORVEX_AUDIOVIDEO_API_WaveWriterDataBytes = 0;

    MORVEX_AUDIOVIDEO_API_MediaType = MORVEX_AUDIOVIDEO_API_mtStream;
    MORVEX_AUDIOVIDEO_API_PlayerState = MORVEX_AUDIOVIDEO_API_psPlaying;
    MORVEX_AUDIOVIDEO_API_SongEnded = false;
    MORVEX_AUDIOVIDEO_API_RecordingState = MORVEX_AUDIOVIDEO_API_rsRecording;
    MORVEX_AUDIOVIDEO_API_ChannelsInfo = MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord{};
    MORVEX_AUDIOVIDEO_API_Bitrate = 0;
    MORVEX_AUDIOVIDEO_API_Length = 0;
    MORVEX_AUDIOVIDEO_API_Position = 0;
    MORVEX_AUDIOVIDEO_API_PositionMinutes = 0;
    MORVEX_AUDIOVIDEO_API_PositionSeconds = 0;

    MORVEX_AUDIOVIDEO_API_FFTData.fill(0.0f);
    MORVEX_AUDIOVIDEO_API_FFTStereoData.fill(0.0f);
    MORVEX_AUDIOVIDEO_API_WaveformMonoData.fill(0.0f);
    MORVEX_AUDIOVIDEO_API_WaveformData.fill({});
    MORVEX_AUDIOVIDEO_API_Level = 0;
    MORVEX_AUDIOVIDEO_API_CPUUsage = 0.0;

    MORVEX_AUDIOVIDEO_API_EqualizerInfo = {};
    MORVEX_AUDIOVIDEO_API_BandFrequencies.fill(0);

    MORVEX_AUDIOVIDEO_API_ShoutcastState = ssShoutcastNotActivated;
    MORVEX_AUDIOVIDEO_API_ShoutcastStation.store({});
    MORVEX_AUDIOVIDEO_API_ShoutcastMETA.store({});
    MORVEX_AUDIOVIDEO_API_StreamDownloadText.store({});

    MORVEX_AUDIOVIDEO_API_CDTrackList.clear();
    MORVEX_AUDIOVIDEO_API_CDDBQuery.clear();
    MORVEX_AUDIOVIDEO_API_CDDiscID.clear();
    MORVEX_AUDIOVIDEO_API_DeviceReport.clear();
    MORVEX_AUDIOVIDEO_API_CDDriveReport.clear();
    MORVEX_AUDIOVIDEO_API_RecordingInputs.clear();

    MORVEX_AUDIOVIDEO_API_FloatSupported = false;
    MORVEX_AUDIOVIDEO_API_UseTempoStream = false;

    MORVEX_AUDIOVIDEO_API_ShowSubtitles = true;
    MORVEX_AUDIOVIDEO_API_SubtitlesLoaded = false;
    MORVEX_AUDIOVIDEO_API_SubtitleLine1.clear();
    MORVEX_AUDIOVIDEO_API_SubtitleLine2.clear();
}

void SecondsToHMS(int32_t& Hours, int32_t& Minutes, int32_t& Seconds, int64_t TotalSeconds)
{
    Hours = static_cast<int32_t>(TotalSeconds / 3600);
    const int64_t rest = TotalSeconds % 3600;
    Minutes = static_cast<int32_t>(rest / 60);
    Seconds = static_cast<int32_t>(rest % 60);
}

} // namespace morvex
