// The encoder list: the external programs that recordings and conversions are piped into, with
// their command lines, and its file "morvex4encoders.ini" beside the program. The engine reads
// entries of it; the preferences page edits it. Plain data and text, no widgets.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

namespace morvex {

struct EncoderStructure {
    QString EncName;
    QString EncCmdLine;       // with placeholders
    QString EncOutputFileExt; // with its dot
    QString EncInputBits;     // "32", "24", "16" or "8"
    bool operator==(const EncoderStructure&) const = default;
};

inline constexpr int32_t MaxEncoders = 99;

struct EncodersStructure {
    int32_t Count = 0;
    std::array<EncoderStructure, MaxEncoders> Encoder;
};

// The working list.
inline EncodersStructure Encoders;

inline const QString EncodersFileName = QStringLiteral("morvex4encoders.ini");

// The two encoder names with a fixed meaning (compared without regard to case).
inline const QString AcmInternalEncoderName = QStringLiteral("ACM (Internal)");
inline const QString WavWriterEncoderName = QStringLiteral("WAV Writer");

// The eight built-in encoders.
const std::array<EncoderStructure, 8>& DefaultEncoders();

// "EncName=...;EncCmdLine=...;EncOutputFileExt=...;EncInputBits=...;"
QString EncoderLine(const EncoderStructure& Entry);
// Reads the four keys in order; a missing key or terminator leaves that value (and the rest
// that depends on it) empty.
EncoderStructure ParseEncoderLine(const QString& Line);
// The built-in list in file format.
QStringList DefaultEncoderLines();
// Replaces Encoders by the lines (at most 99 entries) and puts Options_LastUsedEncoder back to 0
// when it is not an entry of the list.
void ParseEncoderLines(const QStringList& Lines);
// The entry at Index, or null when Index is not an entry of the list.
const EncoderStructure* EncoderAt(int32_t Index);

// Editing, as the preferences page does it. New: appends the placeholder entry ("Enter Encoder
// Name", "Enter Encoder Command Line", "Empty", "32") and gives its index, or -1 when the list is
// full. Remove: only while two or more are left; gives the index to select next (the previous
// entry, or the first), or -1 when nothing was removed. Store: entry Index := Entry when Index
// is an entry of the list.
int32_t AddEncoder();
int32_t RemoveEncoder(int32_t Index);
void StoreEncoder(int32_t Index, const EncoderStructure& Entry);

// Main window's first show: reads the file beside the program; a missing or damaged file gives
// its message and the built-in list (a damaged file, or one longer than the list, is kept
// beside it first: text_list_file.h).
void LoadEncodersFromFile();
// Main window's close query: writes the list; a failure gives its message.
void SaveEncodersToFile();

} // namespace morvex
