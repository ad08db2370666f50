// The audio engine interface: the one contract between the windows, the playlist and the plug-in
// hosts on one side and the audio engine on the other. Callers set interface variables, call a
// procedure slot and read interface variables back; they never call an engine directly.
//
// The slots are function pointers filled by the selected engine's load procedure (slot 0 by
// SelectAudioEngine, slot 4 when the engine registers itself, so the file-type scan can run
// before the engine is loaded). Until then every slot holds a harmless default that does nothing
// and answers False / 0 / empty, so a window that calls the engine before or without a loaded
// engine gets no answer instead of a crash. The seven reserved slots always do nothing.
//
// Threads: the main thread sets the inputs and calls the slots. Values that the stream-opening
// thread, the library's callback threads, the mixing thread or the visualisation render thread
// also touch are atomics (single numbers and states) or SharedValue (texts and records, copied
// under a short lock). The analysis buffers are per thread: each thread that calls an analysis
// slot gets its own buffers, so the equalizer window's timer and the visualisation thread never
// read each other's half-written data.
#pragma once

#include "core/shared_value.h"

#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <cstdint>

class QWidget;
class QProgressBar;

namespace morvex {

// ---------------------------------------------------------------------------------------------
// Enumerations (one byte each)

enum MORVEX_AUDIOVIDEO_API_MediaFileType : uint8_t {
    MORVEX_AUDIOVIDEO_API_mtStream,                 // a file BASS or an add-on plays
    MORVEX_AUDIOVIDEO_API_mtShoutcastStream,        // an internet address
    MORVEX_AUDIOVIDEO_API_mtMOD,                    // a tracker module
    MORVEX_AUDIOVIDEO_API_mtCDTrack,                // a CD track as a digital stream
    MORVEX_AUDIOVIDEO_API_mtCDAnalogTrack,          // a CD track through the drive's analog output
    MORVEX_AUDIOVIDEO_API_mtVIDEOStream,            // a video file (no engine of ours produces it)
    MORVEX_AUDIOVIDEO_API_mtvxInputStream,          // audio from a kind-0 input plug-in
    MORVEX_AUDIOVIDEO_API_mtvxInputPLAYLIST,        // a playlist read by a kind-1 input plug-in
    MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES, // an archive or a member of one (kind 2)
    MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE,     // unsupported, or nothing open
};

enum MORVEX_AUDIOVIDEO_API_PlayingOption : uint8_t {
    MORVEX_AUDIOVIDEO_API_ofPlayPreviousSong,
    MORVEX_AUDIOVIDEO_API_ofPlayCurrentSong,
    MORVEX_AUDIOVIDEO_API_ofPlayPausedCurrentSong,
    MORVEX_AUDIOVIDEO_API_ofPlayNextSong,
    MORVEX_AUDIOVIDEO_API_ofPlayPLClickedSong,
};

enum MORVEX_AUDIOVIDEO_API_CurrentAudioPlayerStateOptions : uint8_t {
    MORVEX_AUDIOVIDEO_API_psPlaying,
    MORVEX_AUDIOVIDEO_API_psPaused,
    MORVEX_AUDIOVIDEO_API_psStopped,
    MORVEX_AUDIOVIDEO_API_psEndOfAudioFile,
};

enum MORVEX_AUDIOVIDEO_API_AudioPlayerRECORDINGStateOptions : uint8_t {
    MORVEX_AUDIOVIDEO_API_rsRecording,
    MORVEX_AUDIOVIDEO_API_rsRecordingPaused,
    MORVEX_AUDIOVIDEO_API_rsRecordingStopped,
};

// Progress of opening an internet stream.
enum MORVEX_AUDIOVIDEO_API_Shoutcast_States : uint8_t {
    ssShoutcastNotActivated,
    ssBuffering_Stream,
    ssShoutcastData_Available,
    ssShoutcast_Error,
};

enum MORVEX_AUDIOVIDEO_API_ShowTimeModeOptions : uint8_t {
    MORVEX_AUDIOVIDEO_API_ShowTimeElapsed,
    MORVEX_AUDIOVIDEO_API_ShowTimeRemaining,
};

// ---------------------------------------------------------------------------------------------
// Records

// Output format handed to the audio library at initialisation.
struct MORVEX_AUDIOVIDEO_API_DSPOutputInfoRecord {
    uint32_t Frequency = 0;
    uint8_t Channels = 0;
    QString DeviceName; // filled by the device report
};

// Format of the open channel.
struct MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord {
    uint32_t Frequency = 0;
    uint8_t Channels = 0;
    uint8_t Bits = 0;           // 8 or 16
    uint8_t BytesPerSample = 0; // Bits / 8
};

struct MORVEX_AUDIOVIDEO_API_RecordingInfoRecord {
    uint32_t Frequency = 0;
    uint8_t Channels = 0;
};

// Equalizer settings as fractions -1.0 .. +1.0 of the slider values: (v - 50) * 2 / 100.
struct MORVEX_AUDIOVIDEO_API_EqualizerInfoRecord {
    double PreAmp = 0.0;
    std::array<double, 10> Bands{};
};

// One stereo frame of 32-bit float samples.
struct BASSAPI_DSPPROC_StereoSamples {
    float Left = 0.0f;
    float Right = 0.0f;
};

// The tags of one file. A value: callers own their copy.
struct TMORVEX_AUDIOVIDEO_API_AudioFileTags {
    QString FileName;
    QString Title;
    QString Artist;
    QString Album;
    QString Genre;
    QString Year;
    QString Comment;
    QString Track;
    QString Composer;
    QString Copyright;
    QString Subtitle;
    QString AlbumArtist;
    QString Disc;
};

// Station data of the open internet stream.
struct ShoutcastStationNameType {
    QString StationAddress;
    QString Notice1;
    QString Notice2;
    QString StationName;
    QString Genre;
    QString StationURL;
    QString ServerType;
    QString MetaInterval;
    QString BitrateText;
    QString AudioInfo;
    QString Description;
    QString ServerSoftware;
    bool StationNameChanged = false; // set when a name is stored; the main window clears it
};

// The last stream title of an internet stream. The second text and the flag are kept for the
// record's shape; nothing sets them.
struct ShoutcastMETARecord {
    QString StreamTitle;
    QString StreamURL;
    bool Changed = false;
};

// ---------------------------------------------------------------------------------------------
// Procedure slot types

using ProcedureType = void (*)();
using FunctionType = bool (*)();
using OpenWaveWriterProc = void (*)(uint8_t Channels, uint32_t SampleRate, uint8_t Bits);
using GetModuleInfoProc = void (*)(const QString& FileName, QString& ModuleName, QString& ModuleMessage,
                                   QStringList& Instruments, QStringList& Samples);
using ReadFileTagsProc = void (*)(const QString& FileName, TMORVEX_AUDIOVIDEO_API_AudioFileTags& Tags);
using ConvertFileProc = bool (*)(const QString& InputFile, const QString& SourceName, const QString& DestFolder,
                                 bool UseDestFolder, int32_t EncoderIndex, QProgressBar* Progress,
                                 bool KeepSourceFolders, const TMORVEX_AUDIOVIDEO_API_AudioFileTags& Tags,
                                 bool& Cancel);
using GetFileLengthProc = int32_t (*)(const QString& FileName);
using IsVideoFileProc = bool (*)(const QString& FileName);

// The slot table in its fixed order: X(number, name, type, reserved).
#define MORVEX_AUDIOVIDEO_API_SLOTS(X)               \
    X(0, LoadAudioAPI, FunctionType, false)          \
    X(1, OpenFile, FunctionType, false)              \
    X(2, GetCDTrackList, FunctionType, false)        \
    X(3, FreeAudioAPI, ProcedureType, false)         \
    X(4, ScanPlugins, ProcedureType, false)          \
    X(5, Play, ProcedureType, false)                 \
    X(6, Pause, ProcedureType, false)                \
    X(7, Resume, ProcedureType, false)               \
    X(8, Stop, ProcedureType, false)                 \
    X(9, CloseFile, ProcedureType, false)            \
    X(10, Reserved1, ProcedureType, true)            \
    X(11, Reserved2, ProcedureType, true)            \
    X(12, SetVolume, ProcedureType, false)           \
    X(13, Reserved3, ProcedureType, true)            \
    X(14, SetBalance, ProcedureType, false)          \
    X(15, SetPitch, ProcedureType, false)            \
    X(16, SetTempo, ProcedureType, false)            \
    X(17, SetSampleRate, ProcedureType, false)       \
    X(18, Reserved4, ProcedureType, true)            \
    X(19, GetWaveformMono, ProcedureType, false)     \
    X(20, GetWaveformStereo, ProcedureType, false)   \
    X(21, GetFFT, ProcedureType, false)              \
    X(22, GetFFTStereo, ProcedureType, false)        \
    X(23, GetLevel, ProcedureType, false)            \
    X(24, GetCPUUsage, ProcedureType, false)         \
    X(25, SetBufferLength, ProcedureType, false)     \
    X(26, CloseWaveWriter, ProcedureType, false)     \
    X(27, AttachWaveWriter, ProcedureType, false)    \
    X(28, DetachWaveWriter, ProcedureType, false)    \
    X(29, SwitchEqualizer, ProcedureType, false)     \
    X(30, SwitchFade, ProcedureType, false)          \
    X(31, SwitchAutoGain, ProcedureType, false)      \
    X(32, SwitchDSPPlugin, ProcedureType, false)     \
    X(33, Reserved5, ProcedureType, true)            \
    X(34, Reserved6, ProcedureType, true)            \
    X(35, Reserved7, ProcedureType, true)            \
    X(36, SetEqualizer, ProcedureType, false)        \
    X(37, CheckPlaybackEnd, ProcedureType, false)    \
    X(38, GetPosition, ProcedureType, false)         \
    X(39, SetPosition, ProcedureType, false)         \
    X(40, SetMODPanSeparation, ProcedureType, false) \
    X(41, GetCDDiscID, ProcedureType, false)         \
    X(42, GetDeviceReport, ProcedureType, false)     \
    X(43, GetCDDriveReport, ProcedureType, false)    \
    X(44, SetRecordingInput, ProcedureType, false)   \
    X(45, ShowRecordingDialog, ProcedureType, false) \
    X(46, OpenWaveWriter, OpenWaveWriterProc, false) \
    X(47, GetModuleInfo, GetModuleInfoProc, false)   \
    X(48, ReadFileTags, ReadFileTagsProc, false)     \
    X(49, ConvertFile, ConvertFileProc, false)       \
    X(50, GetFileLength, GetFileLengthProc, false)   \
    X(51, IsVideoFile, IsVideoFileProc, false)

inline constexpr int MORVEX_AUDIOVIDEO_API_SlotCount = 52;

// The harmless default of a slot: does nothing, answers False, 0 or empty.
template <class Fn>
struct AudioAPINoOp;
template <class R, class... Args>
struct AudioAPINoOp<R (*)(Args...)> {
    static R call(Args...) { return R(); }
};

// Whether an engine has filled the slot: it holds something other than its harmless default.
template <class Fn>
bool AudioAPISlotFilled(Fn Slot)
{
    return Slot != &AudioAPINoOp<Fn>::call;
}

#define MORVEX_AUDIOVIDEO_API_DECLARE_SLOT(number, name, type, reserved) \
    inline type MORVEX_AUDIOVIDEO_API_##name = &AudioAPINoOp<type>::call;
MORVEX_AUDIOVIDEO_API_SLOTS(MORVEX_AUDIOVIDEO_API_DECLARE_SLOT)
#undef MORVEX_AUDIOVIDEO_API_DECLARE_SLOT

// Puts every slot back to its default (program start; tests).
void ResetAudioAPISlots();
// The empty procedure that the reserved slots hold.
void AudioAPIEmptyProcedure();

// ---------------------------------------------------------------------------------------------
// Interface variables. Slider values are 0..100 with 50 neutral; times are seconds.

using AudioAPIEqualizerSliderValues = std::array<int32_t, 12>; // 0 pre-amp, 1 unused, 2..11 bands
using AudioAPIBandFrequencies = std::array<int32_t, 10>;       // Hz
using AudioAPISpectrum = std::array<float, 512>;
using AudioAPIStereoWaveform = std::array<BASSAPI_DSPPROC_StereoSamples, 256>;

// MORVEX_AUDIOVIDEO_API_VARIABLES is the one list of the interface variables: it declares each
// one (MORVEX_AUDIOVIDEO_API_<name>) with its initial value, and SetAudioAPIDefaults
// (audio_api_defaults.h) puts every one back to that value. X(storage, type, name, initial...):
// the storage is `inline`, or `inline thread_local` for the analysis data, which is one set per
// calling thread (see the top of this file). An empty initial value means zero or empty.
#define MORVEX_AUDIOVIDEO_API_VARIABLES(X)                                                                  \
    /* Inputs set by the play routine and the controls. */                                                  \
    X(inline, QString, CurrentFileName)                                                                     \
    X(inline, int32_t, StartPosition, 0) /* s; 0 = no start mark */                                         \
    X(inline, int32_t, EndPosition, 0)   /* s; 0 = to the end */                                            \
    X(inline, int32_t, VolumeValue, 0)                                                                      \
    X(inline, int32_t, BalanceValue, 0)                                                                     \
    X(inline, int32_t, PitchValue, 0)                                                                       \
    X(inline, int32_t, TempoValue, 0)                                                                       \
    X(inline, int32_t, SampleRateValue, 0)                                                                  \
    X(inline, int32_t, PositionValue, 0) /* percent of the length */                                        \
    X(inline, AudioAPIEqualizerSliderValues, EqualizerSliderValues)                                         \
    X(inline, std::atomic<bool>, EqualizerEnabled, false)                                                   \
    X(inline, std::atomic<bool>, FadeEnabled, false)                                                        \
    X(inline, std::atomic<bool>, AutoGainEnabled, false)                                                    \
    X(inline, std::atomic<bool>, DSPPluginEnabled, false)                                                   \
    X(inline, QString, CDPath)                                                                              \
    X(inline, QString, CDTrackFileName)                                                                     \
    X(inline, int32_t, RecordingInputIndex, 0)                                                              \
    X(inline, bool, ShowEngineErrors, false)                                                                \
    X(inline, QWidget*, MainWindowHandle, nullptr)                                                          \
    X(inline, QString, ProgramFolder) /* with a trailing separator */                                       \
    /* Engine options copied from the settings. */                                                          \
    X(inline, MORVEX_AUDIOVIDEO_API_DSPOutputInfoRecord, DSPOutputInfo, 44100, 2, {})                       \
    X(inline, MORVEX_AUDIOVIDEO_API_RecordingInfoRecord, RecordingInfo)                                     \
    X(inline, int32_t, CDPlaybackMethod, 0) /* 0 digital streams, 1 analog */                               \
    X(inline, bool, NonInterpolatedMixing, false)                                                           \
    X(inline, int32_t, BufferLength, 500) /* ms */                                                          \
    X(inline, std::atomic<int32_t>, FadeInOutMsecs, 0)                                                      \
    X(inline, int16_t, RampingMode, 0)                                                                      \
    X(inline, int16_t, SurroundMode, 0)                                                                     \
    X(inline, int16_t, MODPlaybackMode, 0)                                                                  \
    X(inline, int16_t, MODPanSeparation, 50) /* percent */                                                  \
    /* WAV writer. */                                                                                       \
    X(inline, QString, WaveWriterFileName)                                                                  \
    X(inline, std::atomic<bool>, WaveWriterActive, false)                                                   \
    X(inline, std::atomic<uint32_t>, WaveWriterDataBytes, 0)                                                \
    /* State of the open item. */                                                                           \
    X(inline, std::atomic<MORVEX_AUDIOVIDEO_API_MediaFileType>, MediaType, MORVEX_AUDIOVIDEO_API_mtStream)  \
    X(inline, std::atomic<MORVEX_AUDIOVIDEO_API_CurrentAudioPlayerStateOptions>, PlayerState,               \
      MORVEX_AUDIOVIDEO_API_psPlaying)                                                                      \
    X(inline, std::atomic<bool>, SongEnded, false)                                                          \
    X(inline, std::atomic<MORVEX_AUDIOVIDEO_API_AudioPlayerRECORDINGStateOptions>, RecordingState,          \
      MORVEX_AUDIOVIDEO_API_rsRecording)                                                                    \
    X(inline, std::atomic<MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord>, ChannelsInfo)                          \
    X(inline, std::atomic<int16_t>, Bitrate, 0) /* kbit/s */                                                \
    X(inline, int64_t, Length, 0)               /* s, at least 1 when open */                               \
    X(inline, int64_t, Position, 0)             /* s */                                                     \
    X(inline, int32_t, PositionMinutes, 0)                                                                  \
    X(inline, int32_t, PositionSeconds, 0)                                                                  \
    /* Analysis data. */                                                                                    \
    X(inline thread_local, AudioAPISpectrum, FFTData)                                                       \
    X(inline thread_local, AudioAPISpectrum, FFTStereoData)                                                 \
    X(inline thread_local, AudioAPISpectrum, WaveformMonoData)                                              \
    X(inline thread_local, AudioAPIStereoWaveform, WaveformData)                                            \
    X(inline thread_local, uint32_t, Level, 0) /* left low 16 bits, right high 16 */                        \
    X(inline, double, CPUUsage, 0.0)           /* percent */                                                \
    /* Equalizer. */                                                                                        \
    X(inline, MORVEX_AUDIOVIDEO_API_EqualizerInfoRecord, EqualizerInfo)                                     \
    X(inline, AudioAPIBandFrequencies, BandFrequencies)                                                     \
    /* Internet streams: written by the stream-opening and callback threads. */                             \
    X(inline, std::atomic<MORVEX_AUDIOVIDEO_API_Shoutcast_States>, ShoutcastState, ssShoutcastNotActivated) \
    X(inline, SharedValue<ShoutcastStationNameType>, ShoutcastStation)                                      \
    X(inline, SharedValue<ShoutcastMETARecord>, ShoutcastMETA)                                              \
    X(inline, SharedValue<QString>, StreamDownloadText)                                                     \
    /* CD and reports. */                                                                                   \
    X(inline, QStringList, CDTrackList)                                                                     \
    X(inline, QString, CDDBQuery)                                                                           \
    X(inline, QString, CDDiscID)                                                                            \
    X(inline, QString, DeviceReport)                                                                        \
    X(inline, QString, CDDriveReport)                                                                       \
    X(inline, QStringList, RecordingInputs)                                                                 \
    X(inline, bool, FloatSupported, false)                                                                  \
    X(inline, std::atomic<bool>, UseTempoStream, false)                                                     \
    /* Video subtitles: no engine of ours loads any, the visuals screen still offers the switch. */         \
    X(inline, bool, ShowSubtitles, true)                                                                    \
    X(inline, bool, SubtitlesLoaded, false)                                                                 \
    X(inline, QString, SubtitleLine1)                                                                       \
    X(inline, QString, SubtitleLine2)

#define MORVEX_AUDIOVIDEO_API_DECLARE_VARIABLE(storage, type, name, ...) \
    storage type MORVEX_AUDIOVIDEO_API_##name{__VA_ARGS__};
MORVEX_AUDIOVIDEO_API_VARIABLES(MORVEX_AUDIOVIDEO_API_DECLARE_VARIABLE)
#undef MORVEX_AUDIOVIDEO_API_DECLARE_VARIABLE

// Hours := total div 3600, Minutes := the rest div 60, Seconds := what is left.
void SecondsToHMS(int32_t& Hours, int32_t& Minutes, int32_t& Seconds, int64_t TotalSeconds);

} // namespace morvex
