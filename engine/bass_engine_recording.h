// The BASS engine's recording and conversion through external encoders: the encoder record the
// recording dialog fills, the recording channel, the choice of the recording input, and the
// conversion of files, modules and CD tracks through an entry of the encoder list.
#pragma once

#include "engine/audio_engine_interface.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>

class QProgressBar;

namespace morvex {

struct BASSAPI_Encoder_Structure {
    QString EncoderName;
    QString EncoderCommandLine;
    QString OutputFileBase; // without extension
    QString OutputFileExt;  // with its dot
    QString InputBits;      // "8", "16", "24" or "32"
};

inline BASSAPI_Encoder_Structure BASSAPI_Encoder;
inline std::atomic<uint32_t> BASSAPI_RecordHandle{0};
// The file the last recording started writes (an existing file is never overwritten, so it may
// carry a number); "" when no encoder writes one.
inline QString BASSAPI_RecordOutputFile;
// The file a recording of the encoder record would write now.
QString RecordingOutputFile(const BASSAPI_Encoder_Structure& Encoder);

// Names with a fixed meaning, compared without regard to case.
bool IsAcmInternalEncoder(const QString& EncoderName);
bool IsWavWriterEncoder(const QString& EncoderName);
// Freed with the channel; the WAV writer's own file; the sample width asked of the encoder
// (InputBits that is not a number counts as 32, float samples).
uint32_t EncodeFlags(const BASSAPI_Encoder_Structure& Encoder);

// A tag text as it goes into an encoder argument: control characters are dropped.
QString EncoderTagText(const QString& Text);
// The output file as it goes into an encoder argument: a relative name that would begin with
// "-" gets "./" so the encoder cannot take it for an option.
QString EncoderOutputArgument(const QString& OutputFile);

// The two "Couldn't start encoding" texts: of a recording (naming the encoder) and of a
// conversion.
QString CouldNotStartEncodingText(const QString& EncoderName);
QString CouldNotStartConversionText();
// Starts the encoder on a channel: the template is split into arguments first, then the output
// file and the tag texts (none for a recording) go into their placeholders inside each argument.
uint32_t StartChannelEncoder(uint32_t Channel, const QString& CommandLine, uint32_t Flags, const QString& OutputFile,
                             const TMORVEX_AUDIOVIDEO_API_AudioFileTags* Tags);

void StartRecording();
void StopRecording();
// Opens the recording input ahead of a start at the format of RecordingInfo (while the recording
// window is up), so that a recording has its input from the moment it starts; and closes it.
void PrepareRecordingInput();
void ReleaseRecordingInput();
bool RecordCallback(uint32_t Handle, const void* Buffer, uint32_t Length, void* User);
void BASSAPI_SetRecordingInput();
void BASSAPI_ShowRecordingDialog();

bool BASSAPI_ConvertFile(const QString& InputFile, const QString& SourceName, const QString& DestFolder,
                         bool UseDestFolder, int32_t EncoderIndex, QProgressBar* Progress, bool KeepSourceFolders,
                         const TMORVEX_AUDIOVIDEO_API_AudioFileTags& Tags, bool& Cancel);
// Encodes InputFile into OutputFile through the filled command line template; the tag values
// go into their placeholders inside each argument.
bool EncodeFile(const QString& CommandLine, uint32_t EncodeFlags, const QString& InputFile, const QString& OutputFile,
                const TMORVEX_AUDIOVIDEO_API_AudioFileTags& Tags, QProgressBar* Progress, bool& Cancel);

// Puts the recording and conversion slots in place (the engine's load procedure).
void InstallBassEngineRecordingSlots();

} // namespace morvex
