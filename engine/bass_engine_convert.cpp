// Converting a file, a module or a CD track through an entry of the encoder list: a decoding
// channel is pulled block by block on the main thread into the encoder, with the progress bar
// moving and the window messages processed so the progress dialog's Cancel can stop it. A
// cancelled conversion keeps what was written so far as "<name>.partial"; one whose encoder
// failed, or whose output could not be written whole, says so and leaves no shortened file
// under the final name.
#include "engine/bass_engine.h"
#include "engine/bass_engine_recording.h"
#include "engine/encoder_list.h"
#include "engine/encoder_output_name.h"
#include "engine/media_type.h"

#include "core/ui_service.h"
#include "platform/bass/bass.h"
#include "platform/bass/encode_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <chrono>
#include <vector>

namespace morvex {

namespace {

void ShowConvertError(const QString& Text, MessageIcon Icon = MessageIcon::Error)
{
    MessageRequest request;
    request.caption = QStringLiteral("Error");
    request.text = Text;
    request.icon = Icon;
    request.buttons = mbOk;
    request.owner = MORVEX_AUDIOVIDEO_API_MainWindowHandle;
    Ui().Message(request);
}

// The decoding channel of the input, or 0 (with its message where the engine has one).
uint32_t CreateDecodingChannel(const QString& InputFile, bool& Module)
{
    const QByteArray name = QFile::encodeName(InputFile);
    Module = false;
    switch (GetMediaFileType(InputFile)) {
    case MORVEX_AUDIOVIDEO_API_mtStream:
        return BASS_StreamCreateFile(false, name.constData(), 0, 0, GetStreamFlags(0) | BASS_STREAM_DECODE);
    case MORVEX_AUDIOVIDEO_API_mtMOD:
        Module = true;
        return BASS_MusicLoad(false, name.constData(), 0, 0, GetStreamFlags(GetMusicFlags()) | BASS_STREAM_DECODE, 0);
    case MORVEX_AUDIOVIDEO_API_mtCDTrack:
    case MORVEX_AUDIOVIDEO_API_mtCDAnalogTrack: {
        if (MORVEX_AUDIOVIDEO_API_PlayerState != MORVEX_AUDIOVIDEO_API_psStopped) {
            ShowConvertError(
                QStringLiteral("You can't encode CD Tracks when\rthe player is playing a CD "
                               "Track.\rPlease STOP CD Track playback first!!!"));
            return 0;
        }
        int32_t drive = -1;
        int32_t track = -1;
        ParseCDTrackFileName(InputFile, drive, track);
        if (drive < 0 || track < 0)
            return 0;
        return BASS_CD_StreamCreate(static_cast<uint32_t>(drive), static_cast<uint32_t>(track),
                                    GetStreamFlags(0) | BASS_STREAM_DECODE);
    }
    case MORVEX_AUDIOVIDEO_API_mtVIDEOStream:
        ShowConvertError(QStringLiteral("VIDEO Files conversion is\rnot a supported feature."));
        return 0;
    default: return 0;
    }
}

// Lets the progress dialog repaint and take a click on Cancel, a few dozen times a second.
class EventPump {
public:
    void operator()(bool force)
    {
        const auto now = std::chrono::steady_clock::now();
        if (!force && now - m_last < std::chrono::milliseconds(20))
            return;
        m_last = now;
        QCoreApplication::processEvents();
    }

private:
    std::chrono::steady_clock::time_point m_last{};
};

} // namespace

namespace {

// What is left of a conversion that did not end: a cancelled one keeps its output beside the
// final name; a failed one removes it and says why (also when nothing was written).
void SettleUnfinishedOutput(const QString& OutputFile, bool Cancelled, const QString& Failure)
{
    const bool written = QFileInfo::exists(OutputFile);
    if (Cancelled) {
        if (!written)
            return;
        QString partial = OutputFile + QStringLiteral(".partial");
        for (int n = 1; QFileInfo::exists(partial); ++n)
            partial = OutputFile + QStringLiteral(" (%1).partial").arg(n);
        QFile::rename(OutputFile, partial);
        return;
    }
    if (written)
        QFile::remove(OutputFile);
    ShowConvertError(written ? Failure + QStringLiteral("\rThe incomplete output was removed.") : Failure);
}

} // namespace

bool EncodeFile(const QString& CommandLine, uint32_t EncodeFlags, const QString& InputFile, const QString& OutputFile,
                const TMORVEX_AUDIOVIDEO_API_AudioFileTags& Tags, QProgressBar* Progress, bool& Cancel)
{
    if (Progress) {
        Progress->setRange(0, 100);
        Progress->setValue(0);
    }
    bool module = false;
    const uint32_t channel = CreateDecodingChannel(InputFile, module);
    if (channel == 0)
        return false;

    bool ok = true;
    const uint64_t length = BASS_ChannelGetLength(channel, BASS_POS_BYTE);
    const bool started = StartChannelEncoder(channel, CommandLine, EncodeFlags, OutputFile, &Tags) != 0;
    if (!started) {
        ShowConvertError(CouldNotStartConversionText(), MessageIcon::None);
        ok = false;
    }

    std::vector<char> buffer(8192);
    EventPump pump;
    bool sizeLimit = false;
    bool cancelled = false;
    bool encoderGone = false; // the encoder stopped before it had the whole input
    while (ok && BASS_ChannelIsActive(channel) != BASS_ACTIVE_STOPPED) {
        if (Cancel) {
            cancelled = true;
            ok = false;
            break;
        }
        BASS_ChannelGetData(channel, buffer.data(), static_cast<uint32_t>(buffer.size()));
        if (BASS_Encode_IsActive(channel) != BASS_ENCODE_ACTIVE) {
            sizeLimit = bass::EncodeReachedSizeLimit(channel);
            encoderGone = !sizeLimit;
            ok = false;
        }
        const uint64_t position = BASS_ChannelGetPosition(channel, BASS_POS_BYTE);
        if (length == static_cast<uint64_t>(-1) || position > length)
            ok = false;
        else if (Progress && length > 0)
            Progress->setValue(static_cast<int>(position * 100 / length));
        pump(!ok);
    }

    const bass::EncoderSession::Outcome outcome = bass::EncodeStopWithOutcome(channel);
    BASS_ChannelStop(channel);
    if (module)
        BASS_MusicFree(channel);
    else
        BASS_StreamFree(channel);
    if (sizeLimit)
        ShowConvertError(QStringLiteral("The converted file reached the 4 GB limit of the WAV format.\rThe "
                                        "conversion stopped there."),
                         MessageIcon::None);
    if (!started)
        return false;
    if (cancelled) {
        SettleUnfinishedOutput(OutputFile, true, QString());
        return false;
    }
    if (outcome == bass::EncoderSession::Outcome::WriteFailed) {
        SettleUnfinishedOutput(OutputFile, false, QStringLiteral("Could not write ") + OutputFile);
        return false;
    }
    if (outcome == bass::EncoderSession::Outcome::EncoderFailed || encoderGone) {
        SettleUnfinishedOutput(OutputFile, false,
                               QStringLiteral("The encoder \"") + BASSAPI_Encoder.EncoderName
                                   + QStringLiteral("\" failed while converting\r") + InputFile);
        return false;
    }
    return ok;
}

bool BASSAPI_ConvertFile(const QString& InputFile, const QString& SourceName, const QString& DestFolder,
                         bool UseDestFolder, int32_t EncoderIndex, QProgressBar* Progress, bool KeepSourceFolders,
                         const TMORVEX_AUDIOVIDEO_API_AudioFileTags& Tags, bool& Cancel)
{
    const EncoderStructure* entry = EncoderAt(EncoderIndex);
    if (!entry)
        return false;
    const ConversionOutput output = ConversionOutputBase(SourceName, DestFolder, UseDestFolder, KeepSourceFolders);
    if (!output.Ok)
        return false;
    BASSAPI_Encoder = {entry->EncName, entry->EncCmdLine, output.Base, entry->EncOutputFileExt, entry->EncInputBits};
    const QString outputFile = output.Base + entry->EncOutputFileExt;
    if (outputFile.toUpper() == InputFile.toUpper()) {
        ShowConvertError(QStringLiteral("INPUT filename can't be\rthe same as OUTPUT."));
        return false;
    }
    if (IsAcmInternalEncoder(entry->EncName)) {
        ShowConvertError(
            QStringLiteral("Converting Operations can't\rbe used with ACM Manager.\rChange Encoder and try again"));
        return false;
    }
    const uint32_t flags = EncodeFlags(BASSAPI_Encoder);
    if (!CanUseTempoStream(InputFile)) {
        ShowConvertError(QStringLiteral("Converting Operations can't\rbe used with Multi Channel Files"));
        return false;
    }
    if (!output.FolderToCreate.isEmpty())
        QDir().mkpath(output.FolderToCreate);
    // An existing file (an earlier conversion, or the user's own) is never overwritten.
    return EncodeFile(entry->EncCmdLine, flags, InputFile, UnusedOutputFile(output.Base, entry->EncOutputFileExt), Tags,
                      Progress, Cancel);
}

} // namespace morvex
