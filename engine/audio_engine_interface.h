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
using ConvertFileProc = bool (*)(const QString& InputFile, const QString& SourceName,
                                 const QString& DestFolder, bool UseDestFolder, int32_t EncoderIndex,
                                 QProgressBar* Progress, bool KeepSourceFolders,
                                 const TMORVEX_AUDIOVIDEO_API_AudioFileTags& Tags, bool& Cancel);
using GetFileLengthProc = int32_t (*)(const QString& FileName);
using IsVideoFileProc = bool (*)(const QString& FileName);

// The slot table in its fixed order: X(number, name, type, reserved).
#define MORVEX_AUDIOVIDEO_API_SLOTS(X)                                 \
    X(0, LoadAudioAPI, FunctionType, false)                            \
    X(1, OpenFile, FunctionType, false)                                \
    X(2, GetCDTrackList, FunctionType, false)                          \
    X(3, FreeAudioAPI, ProcedureType, false)                           \
    X(4, ScanPlugins, ProcedureType, false)                            \
    X(5, Play, ProcedureType, false)                                   \
    X(6, Pause, ProcedureType, false)                                  \
    X(7, Resume, ProcedureType, false)                                 \
    X(8, Stop, ProcedureType, false)                                   \
    X(9, CloseFile, ProcedureType, false)                              \
    X(10, Reserved1, ProcedureType, true)                              \
    X(11, Reserved2, ProcedureType, true)                              \
    X(12, SetVolume, ProcedureType, false)                             \
    X(13, Reserved3, ProcedureType, true)                              \
    X(14, SetBalance, ProcedureType, false)                            \
    X(15, SetPitch, ProcedureType, false)                              \
    X(16, SetTempo, ProcedureType, false)                              \
    X(17, SetSampleRate, ProcedureType, false)                         \
    X(18, Reserved4, ProcedureType, true)                              \
    X(19, GetWaveformMono, ProcedureType, false)                       \
    X(20, GetWaveformStereo, ProcedureType, false)                     \
    X(21, GetFFT, ProcedureType, false)                                \
    X(22, GetFFTStereo, ProcedureType, false)                          \
    X(23, GetLevel, ProcedureType, false)                              \
    X(24, GetCPUUsage, ProcedureType, false)                           \
    X(25, SetBufferLength, ProcedureType, false)                       \
    X(26, CloseWaveWriter, ProcedureType, false)                       \
    X(27, AttachWaveWriter, ProcedureType, false)                      \
    X(28, DetachWaveWriter, ProcedureType, false)                      \
    X(29, SwitchEqualizer, ProcedureType, false)                       \
    X(30, SwitchFade, ProcedureType, false)                            \
    X(31, SwitchAutoGain, ProcedureType, false)                        \
    X(32, SwitchDSPPlugin, ProcedureType, false)                       \
    X(33, Reserved5, ProcedureType, true)                              \
    X(34, Reserved6, ProcedureType, true)                              \
    X(35, Reserved7, ProcedureType, true)                              \
    X(36, SetEqualizer, ProcedureType, false)                          \
    X(37, CheckPlaybackEnd, ProcedureType, false)                      \
    X(38, GetPosition, ProcedureType, false)                           \
    X(39, SetPosition, ProcedureType, false)                           \
    X(40, SetMODPanSeparation, ProcedureType, false)                   \
    X(41, GetCDDiscID, ProcedureType, false)                           \
    X(42, GetDeviceReport, ProcedureType, false)                       \
    X(43, GetCDDriveReport, ProcedureType, false)                      \
    X(44, SetRecordingInput, ProcedureType, false)                     \
    X(45, ShowRecordingDialog, ProcedureType, false)                   \
    X(46, OpenWaveWriter, OpenWaveWriterProc, false)                   \
    X(47, GetModuleInfo, GetModuleInfoProc, false)                     \
    X(48, ReadFileTags, ReadFileTagsProc, false)                       \
    X(49, ConvertFile, ConvertFileProc, false)                         \
    X(50, GetFileLength, GetFileLengthProc, false)                     \
    X(51, IsVideoFile, IsVideoFileProc, false)

inline constexpr int MORVEX_AUDIOVIDEO_API_SlotCount = 52;

// The harmless default of a slot: does nothing, answers False, 0 or empty.
template <class Fn>
struct AudioAPINoOp;
template <class R, class... Args>
struct AudioAPINoOp<R (*)(Args...)> {
    static R call(Args...) { return R(); }
};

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

// Inputs set by the play routine and the controls.
inline QString MORVEX_AUDIOVIDEO_API_CurrentFileName;
inline int32_t MORVEX_AUDIOVIDEO_API_StartPosition = 0; // s; 0 = no start mark
inline int32_t MORVEX_AUDIOVIDEO_API_EndPosition = 0;   // s; 0 = to the end
inline int32_t MORVEX_AUDIOVIDEO_API_VolumeValue = 0;
inline int32_t MORVEX_AUDIOVIDEO_API_BalanceValue = 0;
inline int32_t MORVEX_AUDIOVIDEO_API_PitchValue = 0;
inline int32_t MORVEX_AUDIOVIDEO_API_TempoValue = 0;
inline int32_t MORVEX_AUDIOVIDEO_API_SampleRateValue = 0;
inline int32_t MORVEX_AUDIOVIDEO_API_PositionValue = 0; // percent of the length
// Index 0 the pre-amplification, 1 unused, 2..11 the ten bands.
inline std::array<int32_t, 12> MORVEX_AUDIOVIDEO_API_EqualizerSliderValues{};
inline std::atomic<bool> MORVEX_AUDIOVIDEO_API_EqualizerEnabled{false};
inline std::atomic<bool> MORVEX_AUDIOVIDEO_API_FadeEnabled{false};
inline std::atomic<bool> MORVEX_AUDIOVIDEO_API_AutoGainEnabled{false};
inline std::atomic<bool> MORVEX_AUDIOVIDEO_API_DSPPluginEnabled{false};
inline QString MORVEX_AUDIOVIDEO_API_CDPath;
inline QString MORVEX_AUDIOVIDEO_API_CDTrackFileName;
inline int32_t MORVEX_AUDIOVIDEO_API_RecordingInputIndex = 0;
inline bool MORVEX_AUDIOVIDEO_API_ShowEngineErrors = false;
inline QWidget* MORVEX_AUDIOVIDEO_API_MainWindowHandle = nullptr;
inline QString MORVEX_AUDIOVIDEO_API_ProgramFolder; // with a trailing separator

// Engine options copied from the settings.
inline MORVEX_AUDIOVIDEO_API_DSPOutputInfoRecord MORVEX_AUDIOVIDEO_API_DSPOutputInfo{44100, 2, {}};
inline MORVEX_AUDIOVIDEO_API_RecordingInfoRecord MORVEX_AUDIOVIDEO_API_RecordingInfo;
inline int32_t MORVEX_AUDIOVIDEO_API_CDPlaybackMethod = 0; // 0 digital streams, 1 analog
inline bool MORVEX_AUDIOVIDEO_API_NonInterpolatedMixing = false;
inline int32_t MORVEX_AUDIOVIDEO_API_BufferLength = 500; // ms
inline std::atomic<int32_t> MORVEX_AUDIOVIDEO_API_FadeInOutMsecs{0};
inline int16_t MORVEX_AUDIOVIDEO_API_RampingMode = 0;
inline int16_t MORVEX_AUDIOVIDEO_API_SurroundMode = 0;
inline int16_t MORVEX_AUDIOVIDEO_API_MODPlaybackMode = 0;
inline int16_t MORVEX_AUDIOVIDEO_API_MODPanSeparation = 50; // percent

// WAV writer.
inline QString MORVEX_AUDIOVIDEO_API_WaveWriterFileName;
inline std::atomic<bool> MORVEX_AUDIOVIDEO_API_WaveWriterActive{false};
inline std::atomic<uint32_t> MORVEX_AUDIOVIDEO_API_WaveWriterDataBytes{0};

// State of the open item.
inline std::atomic<MORVEX_AUDIOVIDEO_API_MediaFileType> MORVEX_AUDIOVIDEO_API_MediaType{
    MORVEX_AUDIOVIDEO_API_mtStream};
inline std::atomic<MORVEX_AUDIOVIDEO_API_CurrentAudioPlayerStateOptions> MORVEX_AUDIOVIDEO_API_PlayerState{
    MORVEX_AUDIOVIDEO_API_psPlaying};
inline std::atomic<bool> MORVEX_AUDIOVIDEO_API_SongEnded{false};
inline std::atomic<MORVEX_AUDIOVIDEO_API_AudioPlayerRECORDINGStateOptions> MORVEX_AUDIOVIDEO_API_RecordingState{
    MORVEX_AUDIOVIDEO_API_rsRecording};
inline std::atomic<MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord> MORVEX_AUDIOVIDEO_API_ChannelsInfo{};
inline std::atomic<int16_t> MORVEX_AUDIOVIDEO_API_Bitrate{0};          // kbit/s
inline int64_t MORVEX_AUDIOVIDEO_API_Length = 0;                        // s, at least 1 when open
inline int64_t MORVEX_AUDIOVIDEO_API_Position = 0;                      // s
inline int32_t MORVEX_AUDIOVIDEO_API_PositionMinutes = 0;
inline int32_t MORVEX_AUDIOVIDEO_API_PositionSeconds = 0;

// Analysis data, one set per calling thread (see the top of this file).
inline thread_local std::array<float, 512> MORVEX_AUDIOVIDEO_API_FFTData{};
inline thread_local std::array<float, 512> MORVEX_AUDIOVIDEO_API_FFTStereoData{};
inline thread_local std::array<float, 512> MORVEX_AUDIOVIDEO_API_WaveformMonoData{};
inline thread_local std::array<BASSAPI_DSPPROC_StereoSamples, 256> MORVEX_AUDIOVIDEO_API_WaveformData{};
inline thread_local uint32_t MORVEX_AUDIOVIDEO_API_Level = 0; // left low 16 bits, right high 16
inline double MORVEX_AUDIOVIDEO_API_CPUUsage = 0.0;             // percent

// Equalizer.
inline MORVEX_AUDIOVIDEO_API_EqualizerInfoRecord MORVEX_AUDIOVIDEO_API_EqualizerInfo;
inline std::array<int32_t, 10> MORVEX_AUDIOVIDEO_API_BandFrequencies{}; // Hz

// Internet streams: written by the stream-opening and callback threads.
inline std::atomic<MORVEX_AUDIOVIDEO_API_Shoutcast_States> MORVEX_AUDIOVIDEO_API_ShoutcastState{
    ssShoutcastNotActivated};
inline SharedValue<ShoutcastStationNameType> MORVEX_AUDIOVIDEO_API_ShoutcastStation;
inline SharedValue<ShoutcastMETARecord> MORVEX_AUDIOVIDEO_API_ShoutcastMETA;
inline SharedValue<QString> MORVEX_AUDIOVIDEO_API_StreamDownloadText;

// CD and reports.
inline QStringList MORVEX_AUDIOVIDEO_API_CDTrackList;
inline QString MORVEX_AUDIOVIDEO_API_CDDBQuery;
inline QString MORVEX_AUDIOVIDEO_API_CDDiscID;
inline QString MORVEX_AUDIOVIDEO_API_DeviceReport;
inline QString MORVEX_AUDIOVIDEO_API_CDDriveReport;
inline QStringList MORVEX_AUDIOVIDEO_API_RecordingInputs;

inline bool MORVEX_AUDIOVIDEO_API_FloatSupported = false;
inline std::atomic<bool> MORVEX_AUDIOVIDEO_API_UseTempoStream{false};

// Video subtitles: no engine of ours loads any, the visuals screen still offers the switch.
inline bool MORVEX_AUDIOVIDEO_API_ShowSubtitles = true;
inline bool MORVEX_AUDIOVIDEO_API_SubtitlesLoaded = false;
inline QString MORVEX_AUDIOVIDEO_API_SubtitleLine1;
inline QString MORVEX_AUDIOVIDEO_API_SubtitleLine2;

// The interface's initial values: 44100 Hz stereo output, 500 ms buffer, module pan separation
// 50 %, subtitles wanted; everything else zero or empty, no engine registered or selected, an
// empty file-type table and every slot at its default. Runs first at program start.
void SetAudioAPIDefaults();

// Hours := total div 3600, Minutes := the rest div 60, Seconds := what is left.
void SecondsToHMS(int32_t& Hours, int32_t& Minutes, int32_t& Seconds, int64_t TotalSeconds);

} // namespace morvex
