// The encoder list and its file; see encoder_list.h.
#include "engine/encoder_list.h"

#include "core/call_hook.h"
#include "core/program_paths.h"
#include "core/settings_records.h"
#include "core/text_list_file.h"
#include "core/text_utils.h"
#include "core/ui_service.h"
#include "engine/engine_hooks.h"

#include <algorithm>

namespace morvex {

// Built once on first call as a function-local static, so the returned reference stays valid for
// the whole run; the first two names are the same texts as AcmInternalEncoderName and
// WavWriterEncoderName.
const std::array<EncoderStructure, 8>& DefaultEncoders()
{
    static const std::array<EncoderStructure, 8> list{{
        {"ACM (Internal)", "%outputfile%", ".wav", "32"},
        {"WAV Writer", "%outputfile%", ".wav", "32"},
        {"OGGEnc", "oggenc.exe -o %outputfile% -", ".ogg", "32"},
        {"OGGEnc with Tags",
         "oggenc.exe -t \"%01\" -a \"%02\" -l \"%03\" -d \"%04\" -G \"%05\" -N \"%09\" -o %outputfile% -", ".ogg",
         "32"},
        {"LAME", "lame.exe --alt-preset standard - %outputfile%", ".mp3", "24"},
        {"LAME with Tags",
         "lame.exe --alt-preset standard --tt \"%01\" --ta \"%02\" --tl \"%03\" --ty \"%04\" --tg \"%05\" --tn "
         "\"%09\" - %outputfile%",
         ".mp3", "24"},
        {"FLAC", "flac.exe - -o %outputfile%", ".flac", "24"},
        {"FLAC with Tags",
         "flac.exe  -T \"TITLE=%01\" -T \"ARTIST=%02\" -T \"ALBUM=%03\" -T \"DATE=%04\" -T \"GENRE=%05\" -T "
         "\"TRACKNUMBER=%09\" -f - -o %outputfile%",
         ".flac", "24"},
    }};
    return list;
}

QString EncoderLine(const EncoderStructure& Entry)
{
    // The keys come in the same order ParseEncoderLine reads them, and each value is closed by
    // ";".
    return QStringLiteral("EncName=") + Entry.EncName + QStringLiteral(";EncCmdLine=") + Entry.EncCmdLine
           + QStringLiteral(";EncOutputFileExt=") + Entry.EncOutputFileExt + QStringLiteral(";EncInputBits=")
           + Entry.EncInputBits + QStringLiteral(";");
}

EncoderStructure ParseEncoderLine(const QString& Line)
{
    EncoderStructure entry;
    QString rest = Line;
    const QString terminator = QStringLiteral(";");
    GetKeyValueFromLine(rest, QStringLiteral("EncName="), terminator, entry.EncName);
    GetKeyValueFromLine(rest, QStringLiteral("EncCmdLine="), terminator, entry.EncCmdLine);
    GetKeyValueFromLine(rest, QStringLiteral("EncOutputFileExt="), terminator, entry.EncOutputFileExt);
    GetKeyValueFromLine(rest, QStringLiteral("EncInputBits="), terminator, entry.EncInputBits);
    return entry;
}

QStringList DefaultEncoderLines()
{
    QStringList lines;
    for (const EncoderStructure& entry : DefaultEncoders())
        lines << EncoderLine(entry);
    return lines;
}

void ParseEncoderLines(const QStringList& Lines)
{
    EncodersStructure list;
    // Extra lines are dropped: 120 lines give Count 99, and an empty list gives Count 0.
    list.Count = static_cast<int32_t>(std::min<qsizetype>(Lines.size(), MaxEncoders));
    for (int32_t i = 0; i < list.Count; ++i)
        list.Encoder[size_t(i)] = ParseEncoderLine(Lines[i]);
    Encoders = list;
    // With an empty list the index is left as it is, because there is no entry 0 to fall back to;
    // with Count 3 and a stored 5 it becomes 0.
    if (list.Count > 0 && (Options_LastUsedEncoder.Value < 0 || Options_LastUsedEncoder.Value >= list.Count))
        Options_LastUsedEncoder.Value = 0;
    // The hook runs only after Encoders holds the new list, so whatever it shows is already the
    // replaced list.
    CallHook(EngineHooks.EncoderListReplaced);
}

const EncoderStructure* EncoderAt(int32_t Index)
{
    // Bounding by MaxEncoders as well keeps the array index in range even if Count was set above
    // the array size.
    if (Index < 0 || Index >= std::min(Encoders.Count, MaxEncoders))
        return nullptr;
    return &Encoders.Encoder[size_t(Index)];
}

int32_t AddEncoder()
{
    if (Encoders.Count >= MaxEncoders)
        return -1;
    // Post-increment: the new entry takes the old Count as its index, which is the first free
    // slot.
    const int32_t index = Encoders.Count++;
    Encoders.Encoder[size_t(index)] = {QStringLiteral("Enter Encoder Name"),
                                       QStringLiteral("Enter Encoder Command Line"), QStringLiteral("Empty"),
                                       QStringLiteral("32")};
    return index;
}

int32_t RemoveEncoder(int32_t Index)
{
    // A list of one is never emptied, and an Index outside the list is refused before anything
    // moves.
    if (Encoders.Count < 2 || !EncoderAt(Index))
        return -1;
    // Later entries move down one place: with Count 4, removing 1 moves entries 2 and 3 to 1 and
    // 2, empties slot 3, leaves Count 3 and returns 0.
    for (int32_t i = Index; i + 1 < Encoders.Count; ++i)
        Encoders.Encoder[size_t(i)] = Encoders.Encoder[size_t(i + 1)];
    Encoders.Encoder[size_t(--Encoders.Count)] = {};
    return Index > 0 ? Index - 1 : 0;
}

void StoreEncoder(int32_t Index, const EncoderStructure& Entry)
{
    if (EncoderAt(Index))
        Encoders.Encoder[size_t(Index)] = Entry;
}

void LoadEncodersFromFile()
{
    const ListFileTexts texts{
        QStringLiteral("File with Encoders (morvex4encoders.ini) is damaged\rPress OK to Load Default Encoders List"),
        QStringLiteral("File with Encoders (morvex4encoders.ini) holds more than 99 encoders: the list keeps the "
                       "first 99")};
    // The built-in lines are built either way but are used only when LoadListFile gives no value.
    ParseEncoderLines(
        LoadListFile(ProgramFolder() + EncodersFileName, MaxEncoders, texts).value_or(DefaultEncoderLines()));
}

void SaveEncodersToFile()
{
    QStringList lines;
    // Lines are written in list order, so the next load gives every entry the same index.
    for (int32_t i = 0; i < std::min(Encoders.Count, MaxEncoders); ++i)
        lines << EncoderLine(Encoders.Encoder[size_t(i)]);
    // On failure only a message is shown; the in-memory list stays as it was.
    if (!SaveListFile(ProgramFolder() + EncodersFileName, lines))
        ShowMessage(QStringLiteral("Error While Saving morvex4encoders.ini"));
}

} // namespace morvex
