// The BASS engine's life: registration as engine 1, the load procedure that fills the slots,
// the initialisation of the audio library (with the fall-back to the silent device), the float
// and tempo-stream decisions, and the release of everything at exit.
#include "core/call_hook.h"
#include "engine/bass_engine.h"
#include "engine/bass_engine_effects.h"
#include "engine/bass_engine_error.h"
#include "engine/bass_engine_recording.h"
#include "engine/bass_engine_recording_inputs.h"
#include "engine/bass_engine_scan.h"
#include "engine/bass_engine_state.h"
#include "engine/bass_engine_url_opener.h"
#include "engine/engine_input_plugins.h"
#include "engine/engine_registry.h"
#include "engine/equalizer_filter.h"
#include "engine/media_type.h"
#include "engine/supported_file_types.h"

#include "core/rounding.h"
#include "core/ui_service.h"
#include "platform/bass/bass.h"

#include <QFile>

namespace morvex {

namespace {

// Milliseconds, handed to the library as its network timeout setting in BASS_InitAudio.
constexpr uint32_t kNetworkTimeoutMs = 10000;

// Points the interface slots at this engine's procedures. The seven reserved slots get the empty
// procedure, so they can be called too. The effect and recording slots are then filled by their
// own modules.
void FillSlots()
{
    MORVEX_AUDIOVIDEO_API_OpenFile = &BASSAPI_OpenFile;
    MORVEX_AUDIOVIDEO_API_GetCDTrackList = &BASSAPI_GetCDTrackList;
    MORVEX_AUDIOVIDEO_API_FreeAudioAPI = &BASSAPI_FreeAudioAPI;
    MORVEX_AUDIOVIDEO_API_Play = &BASSAPI_Play;
    MORVEX_AUDIOVIDEO_API_Pause = &BASSAPI_Pause;
    MORVEX_AUDIOVIDEO_API_Resume = &BASSAPI_Resume;
    MORVEX_AUDIOVIDEO_API_Stop = &BASSAPI_Stop;
    MORVEX_AUDIOVIDEO_API_CloseFile = &BASSAPI_CloseFile;
    MORVEX_AUDIOVIDEO_API_SetVolume = &BASSAPI_SetVolume;
    MORVEX_AUDIOVIDEO_API_SetBalance = &BASSAPI_SetBalance;
    MORVEX_AUDIOVIDEO_API_SetPitch = &BASSAPI_SetPitch;
    MORVEX_AUDIOVIDEO_API_SetTempo = &BASSAPI_SetTempo;
    MORVEX_AUDIOVIDEO_API_SetSampleRate = &BASSAPI_SetSampleRate;
    MORVEX_AUDIOVIDEO_API_GetWaveformMono = &BASSAPI_GetWaveformMono;
    MORVEX_AUDIOVIDEO_API_GetWaveformStereo = &BASSAPI_GetWaveformStereo;
    MORVEX_AUDIOVIDEO_API_GetFFT = &BASSAPI_GetFFT;
    MORVEX_AUDIOVIDEO_API_GetFFTStereo = &BASSAPI_GetFFTStereo;
    MORVEX_AUDIOVIDEO_API_GetLevel = &BASSAPI_GetLevel;
    MORVEX_AUDIOVIDEO_API_GetCPUUsage = &BASSAPI_GetCPUUsage;
    MORVEX_AUDIOVIDEO_API_SetBufferLength = &BASSAPI_SetBufferLength;
    MORVEX_AUDIOVIDEO_API_CheckPlaybackEnd = &BASSAPI_CheckPlaybackEnd;
    MORVEX_AUDIOVIDEO_API_GetPosition = &BASSAPI_GetPosition;
    MORVEX_AUDIOVIDEO_API_SetPosition = &BASSAPI_SetPosition;
    MORVEX_AUDIOVIDEO_API_SetMODPanSeparation = &BASSAPI_SetMODPanSeparation;
    MORVEX_AUDIOVIDEO_API_GetCDDiscID = &BASSAPI_GetCDDiscID;
    MORVEX_AUDIOVIDEO_API_GetDeviceReport = &BASSAPI_GetDeviceReport;
    MORVEX_AUDIOVIDEO_API_GetCDDriveReport = &BASSAPI_GetCDDriveReport;
    MORVEX_AUDIOVIDEO_API_GetFileLength = &BASSAPI_GetFileLength;
    MORVEX_AUDIOVIDEO_API_IsVideoFile = &BASSAPI_IsVideoFile;
    for (ProcedureType* reserved :
         {&MORVEX_AUDIOVIDEO_API_Reserved1, &MORVEX_AUDIOVIDEO_API_Reserved2, &MORVEX_AUDIOVIDEO_API_Reserved3,
          &MORVEX_AUDIOVIDEO_API_Reserved4, &MORVEX_AUDIOVIDEO_API_Reserved5, &MORVEX_AUDIOVIDEO_API_Reserved6,
          &MORVEX_AUDIOVIDEO_API_Reserved7})
        *reserved = &BASSAPI_NoOperation;
    InstallBassEngineEffectSlots();
    InstallBassEngineRecordingSlots();
}

// Only zeroes handles and states, without freeing anything, so values left from an earlier run
// cannot look like an open item once the library starts.
void ResetEngineState()
{
    BASSAPI_StreamHandle = 0;
    BASSAPI_URLStreamHandle = 0;
    BASSAPI_MusicHandle = 0;
    BASSAPI_CDStreamHandle = 0;
    MORVEX_AUDIOVIDEO_API_ShoutcastState = ssShoutcastNotActivated;
    BASSAPI_AnalogCDPlaying = false;
    BASSAPI_AnalogCDPausedPosition = 0;
    MORVEX_AUDIOVIDEO_API_MediaType = MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE;
    MORVEX_AUDIOVIDEO_API_PlayerState = MORVEX_AUDIOVIDEO_API_psStopped;
    MORVEX_AUDIOVIDEO_API_RecordingState = MORVEX_AUDIOVIDEO_API_rsRecordingStopped;
}

// Opens the default output at the DSP output rate. On failure the user is told, and the library is
// set up on the no-sound device instead. That second call's result is not checked, so start-up
// carries on either way.
void StartOutput()
{
    const uint32_t rate = MORVEX_AUDIOVIDEO_API_DSPOutputInfo.Frequency;
    if (BASS_Init(BASS_DEVICE_DEFAULT, rate, BASS_DEVICE_LATENCY, nullptr, nullptr))
        return;
    MessageRequest request;
    request.caption = QStringLiteral("Error");
    request.text = QStringLiteral("Can't initialize digital sound system\rStarting with NO sound");
    request.icon = MessageIcon::Error;
    request.buttons = mbOk;
    request.owner = MORVEX_AUDIOVIDEO_API_MainWindowHandle;
    Ui().Message(request);
    BASS_Init(BASS_DEVICE_NOSOUND, rate, BASS_DEVICE_LATENCY, nullptr, nullptr);
}

void LoadAddOns()
{
    // Each add-on is loaded on its own, and anything thrown by one is swallowed so the rest still
    // load. The returned plug-in handles are dropped; BASS_PluginFree(0) at release frees them
    // all.
    for (const QString& fileName : ListAddOnFiles()) {
        try {
            BASS_PluginLoad(QFile::encodeName(fileName).constData(), 0); // kept until release
        } catch (...) {
        }
    }
}

void LoadInputPlugins()
{
    CallHook(EngineInputPlugins().loadAll, ListInputPluginFiles());
}

// The list is emptied first, so a failed recording initialisation leaves it empty. The failure
// goes through the error rule with the library's last code.
void ListRecordingInputsIntoInterface()
{
    MORVEX_AUDIOVIDEO_API_RecordingInputs.clear();
    if (!BASS_RecordInit(-1)) {
        ShowEngineFailure(QStringLiteral("Can't initialize device"));
        return;
    }
    MORVEX_AUDIOVIDEO_API_RecordingInputs = ListRecordingInputs();
}

// True when a test channel of the file has one or two channels and the layer can wrap it in a
// tempo stream (it refuses rates the time stretcher cannot take, for example 384 kHz files, or
// modules rendered at such an output rate): other files play without the tempo stage.
bool TestChannelFitsTempoStream(const QString& fileName, bool module)
{
    const QByteArray name = QFile::encodeName(fileName);
    const uint32_t channel = module ? BASS_MusicLoad(false, name.constData(), 0, 0, BASS_STREAM_DECODE, 0)
                                    : BASS_StreamCreateFile(false, name.constData(), 0, 0, BASS_STREAM_DECODE);
    if (channel == 0)
        return false;
    BASS_CHANNELINFO info{};
    // A failed info read is treated like a source with more than two channels: no tempo stream is
    // tried.
    const bool twoAtMost = BASS_ChannelGetInfo(channel, &info) && (info.chans == 1 || info.chans == 2);
    // With BASS_FX_FREESOURCE the tempo stream owns the test channel, so only one of the two frees
    // below may run.
    const HSTREAM tempo = twoAtMost ? BASS_FX_TempoCreate(channel, BASS_FX_FREESOURCE) : 0;
    if (tempo != 0)
        BASS_StreamFree(tempo); // frees the test channel with it
    else
        module ? BASS_MusicFree(channel) : BASS_StreamFree(channel);
    return tempo != 0;
}

bool TempoStreamFor(MORVEX_AUDIOVIDEO_API_MediaFileType type, const QString& fileName)
{
    // Streams and modules are tested by opening them. Digital CD tracks always get the tempo stage
    // without a test. Every other type, internet streams and analog CD tracks included, never
    // does.
    switch (type) {
    case MORVEX_AUDIOVIDEO_API_mtStream: return TestChannelFitsTempoStream(fileName, false);
    case MORVEX_AUDIOVIDEO_API_mtMOD: return TestChannelFitsTempoStream(fileName, true);
    case MORVEX_AUDIOVIDEO_API_mtCDTrack: return true;
    default: return false;
    }
}

} // namespace

QString VersionNumberText(uint32_t Version)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg((Version >> 24) & 0xFF)
        .arg((Version >> 16) & 0xFF)
        .arg((Version >> 8) & 0xFF)
        .arg(Version & 0xFF);
}

void RegisterBassEngine()
{
    // Half-to-even rounding for the displayed band frequencies: 62.5 would show as 62, and 187.5
    // as 188.
    for (size_t i = 0; i < MORVEX_AUDIOVIDEO_API_BandFrequencies.size(); ++i)
        MORVEX_AUDIOVIDEO_API_BandFrequencies[i] = RoundHalfEven(EQBandsFrequencies[i]);
    BASSAPI_VersionNumber = BASS_GetVersion();
    BASSAPI_VersionText = VersionNumberText(BASSAPI_VersionNumber);
    // Registry entry 1 is filled with texts and the load procedure only; the library itself is
    // touched here just for its version.
    auto& entry = MORVEX_AUDIOVIDEO_API_AudioAPIRegistry[1];
    entry.LoadProc = &BASSAPI_LoadAudioAPI;
    entry.Description = QStringLiteral("BASS ") + BASSAPI_VersionText
                        + QStringLiteral(
                            " - audio library layer built on FFmpeg, libopenmpt, SoundTouch, "
                            "SDL2 and libcdio");
    entry.Name = QStringLiteral("BASS ") + BASSAPI_VersionText;
    entry.Version = BASSAPI_VersionText;
    entry.Library = QStringLiteral("libbass.so");
    MORVEX_AUDIOVIDEO_API_ScanPlugins = &BASSAPI_ScanPlugins;
    ++MORVEX_AUDIOVIDEO_API_AudioAPICount;
}

bool BASSAPI_LoadAudioAPI()
{
    // Slots are filled before the library starts, so the engine stays callable even when
    // initialisation reports false. SongEnded is cleared whatever the result.
    FillSlots();
    const bool result = BASSAPI_InitAudio();
    MORVEX_AUDIOVIDEO_API_SongEnded = false;
    return result;
}

bool BASSAPI_InitAudio()
{
    bool result = true;
    ResetEngineState();
    // Only the upper 16 bits of the version word are compared.
    if ((BASS_GetVersion() >> 16) != 0x0204)
        result = false; // the engine still starts and plays as far as the library allows
    BASSAPI_SetBufferLength();
    // With this setting the library hands float samples to every DSP callback.
    BASS_SetConfig(BASS_CONFIG_FLOATDSP, 1);
    BASS_SetConfig(BASS_CONFIG_NET_TIMEOUT, kNetworkTimeoutMs);
    StartOutput();
    LoadAddOns();
    LoadInputPlugins();
    ReleaseScannedLibraries();
    ListRecordingInputsIntoInterface();
    BASS_Start();
    // Runs once the output is set up, at the output rate. Its flag decides whether streams opened
    // later ask for float samples.
    TestFloatSupport();
    // Cleared here; each opening decides it again through DecideTempoStream.
    MORVEX_AUDIOVIDEO_API_UseTempoStream = false;
    return result;
}

void BASSAPI_FreeAudioAPI()
{
    // An internet stream still connecting is cancelled and its thread joined first, so nothing
    // writes into the engine once it is gone; the interrupted opening leaves nothing open.
    CancelInternetStreamOpening();
    BassUrlStreamOpener().Shutdown();
    const uint32_t drive = static_cast<uint32_t>(BASSAPI_AnalogCDDrive);
    // An analog CD is stopped only while the drive still reports playing; the flag is cleared
    // either way.
    if (BASSAPI_AnalogCDPlaying && BASS_CD_Analog_IsActive(drive) == BASS_ACTIVE_PLAYING)
        BASS_CD_Analog_Stop(drive);
    BASSAPI_AnalogCDPlaying = false;
    BASS_Stop();
    // The open item is closed while the library is still initialised, before the recording, output
    // and plug-ins are released in that order.
    BASSAPI_CloseFile();
    ClearSupportedFileTypes();
    CallHook(EngineInputPlugins().unloadAll);
    MORVEX_AUDIOVIDEO_API_RecordingInputs.clear();
    BASS_RecordFree();
    BASS_Free();
    BASS_PluginFree(0);
}

bool BASSAPI_IsVideoFile(const QString&)
{
    return false;
}

void BASSAPI_NoOperation() {}

// Probes by creating a two-channel float stream at the output rate and freeing it at once; the
// flag stays false when creation fails.
void TestFloatSupport()
{
    MORVEX_AUDIOVIDEO_API_FloatSupported = false;
    const HSTREAM stream =
        BASS_StreamCreate(MORVEX_AUDIOVIDEO_API_DSPOutputInfo.Frequency, 2, BASS_SAMPLE_FLOAT, nullptr, nullptr);
    if (stream == 0)
        return;
    BASS_StreamFree(stream);
    MORVEX_AUDIOVIDEO_API_FloatSupported = true;
}

void DecideTempoStream(const QString& FileName)
{
    // Reads the media type stored for the current item, so it must run after BASSAPI_OpenFile has
    // set that type.
    MORVEX_AUDIOVIDEO_API_UseTempoStream = TempoStreamFor(MORVEX_AUDIOVIDEO_API_MediaType, FileName);
}

bool CanUseTempoStream(const QString& FileName)
{
    // The same decision for any file, worked out from its own type and leaving the current item's
    // state untouched.
    return TempoStreamFor(GetMediaFileType(FileName), FileName);
}

} // namespace morvex
