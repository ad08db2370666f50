// Recording the sound input through an encoder, the recording input and its dialog slot; see
// bass_engine_recording.h.
#include "engine/bass_engine_recording.h"

#include "core/call_hook.h"
#include "engine/bass_engine_error.h"
#include "engine/encoder_output_name.h"
#include "engine/engine_hooks.h"

#include "core/pascal_string.h"
#include "platform/bass/bass.h"
#include "platform/bass/encode_start.h"
#include "platform/bass/record_devices.h"

#include <QFile>

namespace morvex {

namespace {

// One reason list is shared by both encoder-failure texts; its lines are separated by carriage
// returns.
const QString kEncoderReasons = QStringLiteral(
    "Possible reasons are:\r1. You haven't donwloaded the encoder files.\r2. You haven't installed these files "
    "to the same path with bass.dll.\r3. The command line string you have created for encoder is wrong.");

} // namespace

QString CouldNotStartEncodingText(const QString& EncoderName)
{
    return QStringLiteral("Couldn't start encoding with : ") + EncoderName + QStringLiteral("\r") + kEncoderReasons;
}

QString CouldNotStartConversionText()
{
    return QStringLiteral("Couldn't start encoding.\r") + kEncoderReasons;
}

bool IsAcmInternalEncoder(const QString& EncoderName)
{
    return EncoderName.compare(QLatin1String("ACM (Internal)"), Qt::CaseInsensitive) == 0;
}

bool IsWavWriterEncoder(const QString& EncoderName)
{
    return EncoderName.compare(QLatin1String("WAV Writer"), Qt::CaseInsensitive) == 0;
}

uint32_t EncodeFlags(const BASSAPI_Encoder_Structure& Encoder)
{
    uint32_t flags = BASS_ENCODE_AUTOFREE;
    if (IsWavWriterEncoder(Encoder.EncoderName))
        flags |= BASS_ENCODE_PCM;
    // For example, InputBits "16" adds BASS_ENCODE_FP_16BIT, while "32" or a non-number like "abc"
    // falls to the default and adds no width flag.
    switch (pascal::StrToIntDef(Encoder.InputBits, 32)) {
    case 8: flags |= BASS_ENCODE_FP_8BIT; break;
    case 16: flags |= BASS_ENCODE_FP_16BIT; break;
    case 24: flags |= BASS_ENCODE_FP_24BIT; break;
    default: break;
    }
    return flags;
}

QString EncoderTagText(const QString& Text)
{
    QString clean;
    clean.reserve(Text.size());
    // Every character outside the Other_Control category is kept, so a tab or line break inside a
    // title is removed.
    for (const QChar c : Text) {
        if (c.category() != QChar::Other_Control)
            clean += c;
    }
    return clean;
}

QString EncoderOutputArgument(const QString& OutputFile)
{
    return OutputFile.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + OutputFile : OutputFile;
}

uint32_t StartChannelEncoder(uint32_t Channel, const QString& CommandLine, uint32_t Flags, const QString& OutputFile,
                             const TMORVEX_AUDIOVIDEO_API_AudioFileTags* Tags)
{
    // The command line and the output name go through QFile::encodeName, the local 8-bit file-name
    // encoding, while tag texts are converted by toStdString as UTF-8.
    const auto bytes = [](const QString& text) { return QFile::encodeName(text).toStdString(); };
    bass::PlaceholderValues values{{"%outputfile%", bytes(EncoderOutputArgument(OutputFile))}};
    if (Tags) {
        // Placeholders %01 to %05 and %09 stand for title, artist, album, year, genre and track. A
        // recording passes no tags, so only %outputfile% is filled.
        const std::pair<const char*, const QString*> tags[] = {{"%01", &Tags->Title}, {"%02", &Tags->Artist},
                                                               {"%03", &Tags->Album}, {"%04", &Tags->Year},
                                                               {"%05", &Tags->Genre}, {"%09", &Tags->Track}};
        for (const auto& [placeholder, text] : tags)
            values.emplace_back(placeholder, EncoderTagText(*text).toStdString());
    }
    return bass::EncodeStartTemplate(Channel, bytes(CommandLine), values, Flags);
}

bool RecordCallback(uint32_t Handle, const void*, uint32_t, void*)
{
    // The return value tells BASS whether to keep recording: recording goes on only while the
    // encoder state on this handle is neither stopped nor paused.
    const uint32_t state = BASS_Encode_IsActive(Handle);
    return state != BASS_ENCODE_STOPPED && state != BASS_ENCODE_PAUSED;
}

namespace {

// Adapter with the HRECORD signature that BASS_RecordStart takes; it forwards to RecordCallback.
bool RecordProc(HRECORD handle, const void* buffer, uint32_t length, void* user)
{
    return RecordCallback(handle, buffer, length, user);
}

} // namespace

QString RecordingOutputFile(const BASSAPI_Encoder_Structure& Encoder)
{
    // An earlier recording of the same name is never overwritten.
    return UnusedOutputFile(Encoder.OutputFileBase, Encoder.OutputFileExt);
}

void StartRecording()
{
    MORVEX_AUDIOVIDEO_API_RecordingState = MORVEX_AUDIOVIDEO_API_rsRecording;
    BASSAPI_RecordOutputFile.clear();
    // The channel starts paused, so the encoder can be attached before any sample arrives. It is
    // played at the end only when no step failed.
    uint32_t recordFlags = BASS_RECORD_PAUSE;
    if (MORVEX_AUDIOVIDEO_API_FloatSupported)
        recordFlags |= BASS_SAMPLE_FLOAT;
    const auto& info = MORVEX_AUDIOVIDEO_API_RecordingInfo;
    BASSAPI_RecordHandle = BASS_RecordStart(info.Frequency, info.Channels, recordFlags, &RecordProc, nullptr);
    if (BASSAPI_RecordHandle == 0) {
        ShowEngineErrorCode(QStringLiteral("Couldn't start recording"));
        MORVEX_AUDIOVIDEO_API_RecordingState = MORVEX_AUDIOVIDEO_API_rsRecordingStopped;
    } else if (!IsAcmInternalEncoder(BASSAPI_Encoder.EncoderName)) {
        const QString outputFile = RecordingOutputFile(BASSAPI_Encoder);
        // The name is stored before the encoder starts, so it stays set even when the start fails.
        BASSAPI_RecordOutputFile = outputFile;
        if (StartChannelEncoder(BASSAPI_RecordHandle, BASSAPI_Encoder.EncoderCommandLine, EncodeFlags(BASSAPI_Encoder),
                                outputFile, nullptr)
            == 0) {
            ShowEngineErrorCode(CouldNotStartEncodingText(BASSAPI_Encoder.EncoderName));
            MORVEX_AUDIOVIDEO_API_RecordingState = MORVEX_AUDIOVIDEO_API_rsRecordingStopped;
        }
    }
    // Both failure paths end in StopRecording, which stops any handle that was obtained.
    if (MORVEX_AUDIOVIDEO_API_RecordingState == MORVEX_AUDIOVIDEO_API_rsRecordingStopped)
        StopRecording();
    else
        BASS_ChannelPlay(BASSAPI_RecordHandle, false);
}

void StopRecording()
{
    MORVEX_AUDIOVIDEO_API_RecordingState = MORVEX_AUDIOVIDEO_API_rsRecordingStopped;
    // Stopping frees the recording channel, and with it its encoder, which completes its file.
    if (const uint32_t handle = BASSAPI_RecordHandle.exchange(0))
        BASS_ChannelStop(handle);
}

void PrepareRecordingInput()
{
    const auto& info = MORVEX_AUDIOVIDEO_API_RecordingInfo;
    bass::PrepareRecordInput(info.Frequency, info.Channels);
}

void ReleaseRecordingInput()
{
    bass::capture::ReleasePreparedInput();
}

void BASSAPI_SetRecordingInput()
{
    // Inputs 0, 1, 2 and onward are switched off until BASS_RecordSetInput fails past the last
    // one. A volume of -1 leaves each level unchanged. Then only the chosen input is switched on.
    for (int input = 0; BASS_RecordSetInput(input, BASS_INPUT_OFF, -1.0f); ++input) {
    }
    BASS_RecordSetInput(MORVEX_AUDIOVIDEO_API_RecordingInputIndex, BASS_INPUT_ON, -1.0f);
}

void BASSAPI_ShowRecordingDialog()
{
    CallHook(EngineHooks.ShowRecordingDialog);
}

void InstallBassEngineRecordingSlots()
{
    // The audio API's recording and conversion slots are pointed at this engine's functions.
    MORVEX_AUDIOVIDEO_API_SetRecordingInput = &BASSAPI_SetRecordingInput;
    MORVEX_AUDIOVIDEO_API_ShowRecordingDialog = &BASSAPI_ShowRecordingDialog;
    MORVEX_AUDIOVIDEO_API_ConvertFile = &BASSAPI_ConvertFile;
}

} // namespace morvex
