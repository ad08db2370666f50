// The equalizer presets and their file (see the header).
#include "windows/equalizer_presets.h"

#include "core/atomic_file.h"
#include "core/byte_strings.h"
#include "core/damaged_file.h"
#include "core/length_prefixed_strings.h"
#include "core/pascal_string.h"
#include "core/program_paths.h"
#include "core/regular_file_reading.h"
#include "core/ui_service.h"

namespace morvex {

namespace {

struct PredefinedEQPreset {
    const char* name;
    std::array<int32_t, 11> values; // pre-amplification, then 31 Hz .. 16000 Hz
};

// clang-format off
constexpr PredefinedEQPreset kPredefinedEQPresets[EQPredefinedPresetCount] = {
    {"Flat",        {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}},
    {"Classical",   {50, 50, 50, 50, 50, 50, 50, 50, 25, 25, 12}},
    {"Club",        {50, 50, 50, 50, 67, 70, 70, 70, 67, 67, 50}},
    {"Dance",       {50, 82, 82, 73, 63, 50, 50, 30, 25, 25, 50}},
    {"Pop",         {50, 37, 37, 67, 73, 75, 68, 38, 37, 37, 37}},
    {"Reggae",      {50, 50, 50, 50, 38, 30, 50, 73, 73, 73, 50}},
    {"Rock",        {50, 75, 75, 67, 30, 23, 33, 67, 78, 78, 87}},
    {"Techno",      {50, 75, 75, 70, 50, 30, 32, 50, 75, 75, 78}},
    {"Live",        {50, 32, 32, 50, 67, 68, 70, 70, 67, 67, 63}},
    {"Full Bass",   {50, 82, 82, 82, 82, 70, 62, 33, 22, 22, 17}},
    {"Full Treble", {50, 12, 12, 12, 12, 33, 63, 87, 100, 100, 100}},
};
// clang-format on

const QString kEmptyUserPresetName = QStringLiteral("User Preset <Empty>");

QString BoolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// The nineteen user slots are indices 11 to 29; any other index, including -1 for no selection, is
// not one.
bool IsUserSlot(int index)
{
    return index >= EQPredefinedPresetCount && index < EQPresetSlotCount;
}

// The defaults are saved over it next: the second message names the copy kept of it.
void ReportDamagedPresetsFile(const QString& FileName)
{
    ShowMessage(QStringLiteral("Invalid ") + FileName);
    ReportDamagedFile(QStringLiteral("Press any key to Recreate: ") + u'\n' + FileName, FileName);
}

// Every carriage return at a line's end belongs to the line end ("\r\r\n" is what a double
// conversion of line ends leaves).
QStringList SplitLines(const QByteArray& bytes)
{
    // For example "a\r\r\nb\n" splits into "a\r\r", "b" and "", the empty last piece is dropped
    // and the returns are chopped, giving "a" and "b".
    QStringList lines = StringFromBytes(bytes).split(u'\n');
    // Only the one empty piece after the final break is dropped; any other empty line stays a
    // line, since an empty name is a valid line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the last line's break
    for (QString& line : lines)
        while (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
}

// A name holds no line break, wherever it comes from (a line of the file, the name the user
// typed): the file keeps a name a line, and a carriage return left in a name would be read
// back as part of its line's end, giving another name.
QString PresetNameWithoutLineBreaks(QString name)
{
    name.remove(u'\r');
    name.remove(u'\n');
    return name;
}

} // namespace

EQPresetsRecord EmptyUserEQPreset()
{
    EQPresetsRecord preset;
    preset.PresetName = kEmptyUserPresetName;
    // Fifty in every band, with PreAmpValue at its default of 50, so an empty slot holds the same
    // values as "Flat", and FirstMatchingEQPreset finds Flat first.
    preset.BandValues.fill(50);
    preset.PresetInUse = false;
    preset.UserPreset = true;
    return preset;
}

void SetPredefinedEQPresets(EQPresetsStructure& Presets)
{
    for (int i = 0; i < EQPredefinedPresetCount; ++i) {
        const PredefinedEQPreset& source = kPredefinedEQPresets[i];
        // The name is left-aligned in twelve characters before the suffix: "Flat" is followed by
        // eight spaces and then "(Predefined)".
        EQPresetsRecord& preset = Presets.Presets[size_t(i)];
        // The names are padded to line up in the list.
        preset.PresetName = QStringLiteral("%1(Predefined)").arg(QString::fromLatin1(source.name), -12);
        preset.PreAmpValue = source.values[0];
        std::copy(source.values.begin() + 1, source.values.end(), preset.BandValues.begin());
        // Built-ins are always in use and never user slots, and SaveCurrentEQAsPreset and
        // ClearEQPreset rely on that to leave them alone.
        preset.PresetInUse = true;
        preset.UserPreset = false;
    }
}

void SetDefaultEQPresets(EQPresetsStructure& Presets)
{
    SetPredefinedEQPresets(Presets);
    for (int i = EQPredefinedPresetCount; i < EQPresetSlotCount; ++i)
        Presets.Presets[size_t(i)] = EmptyUserEQPreset();
    Presets.PresetCount = EQPresetSlotCount;
}

QStringList WriteEQPresetsToList(const EQPresetsStructure& Presets)
{
    QStringList lines;
    lines.reserve(EQUserPresetCount * EQPresetFileLinesPerSlot);
    for (int i = EQPredefinedPresetCount; i < EQPresetSlotCount; ++i) {
        const EQPresetsRecord& preset = Presets.Presets[size_t(i)];
        lines << preset.PresetName << QString::number(preset.PreAmpValue);
        for (int32_t band : preset.BandValues)
            lines << QString::number(band);
        lines << BoolText(preset.PresetInUse) << BoolText(preset.UserPreset);
    }
    return lines;
}

bool ReadEQPresetsFromList(const QStringList& Lines, EQPresetsStructure& Presets)
{
    // Slots are read into a copy, so a failure in any slot leaves every slot of Presets as it was
    // rather than half read.
    EQPresetsStructure read = Presets;
    qsizetype line = 0;
    for (int i = EQPredefinedPresetCount; i < EQPresetSlotCount; ++i) {
        // Checking for fourteen lines before each slot keeps every Lines[line++] below in range;
        // with 266 lines every slot passes, and with 265 the last slot fails.
        if (Lines.size() - line < EQPresetFileLinesPerSlot)
            return false;
        EQPresetsRecord& preset = read.Presets[size_t(i)];
        preset.PresetName = PresetNameWithoutLineBreaks(Lines[line++]);
        if (preset.PresetName.size() > kMaxStoredTextBytes)
            return false; // no name is that long: a damaged file
        if (!pascal::TryStrToInt(Lines[line++], preset.PreAmpValue))
            return false;
        for (int32_t& band : preset.BandValues)
            if (!pascal::TryStrToInt(Lines[line++], band))
                return false;
        if (!pascal::TryStrToBool(Lines[line++], preset.PresetInUse)
            || !pascal::TryStrToBool(Lines[line++], preset.UserPreset))
            return false;
    }
    Presets = read;
    return true;
}

QString EQPresetsFileName()
{
    return ProgramFile(QStringLiteral(".eqp"));
}

bool SaveEQPresets(const EQPresetsStructure& Presets, const QString& FileName)
{
    // Each line, the last included, ends in "\n", so SplitLines drops one empty piece and gets
    // back exactly the written lines.
    if (WriteFileAtomically(FileName, BytesFromString(WriteEQPresetsToList(Presets).join(u'\n') + u'\n')))
        return true;
    ShowMessage(QStringLiteral("Cannot create file \"%1\"").arg(FileName));
    return false;
}

// Outline: defaults first; no file -> write the defaults silently; a file that gives no presets
// -> kept, two messages, then the defaults are written and read back.
void LoadEQPresets(EQPresetsStructure& Presets, const QString& FileName)
{
    // The defaults are set first: the missing-file path saves them as they are, and a failed read
    // leaves them in place.
    SetDefaultEQPresets(Presets);
    QByteArray bytes;
    switch (ReadRegularFile(FileName, bytes)) {
    // A missing file is no fault: the defaults are written without a notice, unless the write
    // itself fails.
    case FileReading::Missing: SaveEQPresets(Presets, FileName); return;
    case FileReading::Read:
        // A regular file is accepted only when all nineteen slots parse; lines beyond the 266th
        // are ignored.
        if (ReadEQPresetsFromList(SplitLines(bytes), Presets))
            return;
        break;
    case FileReading::NotRegularFile:
    case FileReading::Unreadable:
    case FileReading::TooLarge: break;
    }
    ReportDamagedPresetsFile(FileName);
    SetDefaultEQPresets(Presets);
    SaveEQPresets(Presets, FileName);
    // The written defaults are read back through the same path a loaded file takes; the result is
    // not used.
    ReadEQPresetsFromList(WriteEQPresetsToList(Presets), Presets);
}

void EQPresetToSliderValues(const EQPresetsRecord& Preset, AudioAPIEqualizerSliderValues& Values)
{
    Values[0] = Preset.PreAmpValue;
    std::copy(Preset.BandValues.begin(), Preset.BandValues.end(), Values.begin() + 2);
}

void EQPresetFromSliderValues(const AudioAPIEqualizerSliderValues& Values, EQPresetsRecord& Preset)
{
    Preset.PreAmpValue = Values[0];
    // The copy runs from Values[2] to the end, so it fills the ten bands only when Values holds
    // twelve entries.
    std::copy(Values.begin() + 2, Values.end(), Preset.BandValues.begin());
}

int FirstMatchingEQPreset(const EQPresetsStructure& Presets, const AudioAPIEqualizerSliderValues& Values)
{
    for (int i = 0; i < Presets.PresetCount && i < EQPresetSlotCount; ++i) {
        const EQPresetsRecord& preset = Presets.Presets[size_t(i)];
        // Example: a pre-amp of 50 with every band at 50 matches Flat at index 0 before any empty
        // user slot, because the search runs from index 0.
        if (preset.PreAmpValue == Values[0]
            && std::equal(preset.BandValues.begin(), preset.BandValues.end(), Values.begin() + 2))
            return i;
    }
    return -1;
}

int SaveCurrentEQAsPreset(EQPresetsStructure& Presets, int Selected, QString& NameField,
                          const AudioAPIEqualizerSliderValues& Values)
{
    // A value of -1 for no selection, or any index outside the thirty slots, stores nothing and
    // leaves NameField as it is.
    if (Selected < 0 || Selected >= EQPresetSlotCount)
        return -1;
    int index = Selected;
    // A selected user slot is overwritten whether it was in use or not; only a built-in sends the
    // save elsewhere.
    if (!Presets.Presets[size_t(index)].UserPreset) {
        const QString builtInName = Presets.Presets[size_t(index)].PresetName;
        index = -1;
        // The search starts at 0, but built-ins have UserPreset false, so the first free slot
        // found is at 11 or later.
        for (int i = 0; i < EQPresetSlotCount; ++i) {
            const EQPresetsRecord& slot = Presets.Presets[size_t(i)];
            if (slot.UserPreset && !slot.PresetInUse) {
                index = i;
                break;
            }
        }
        // NameField changes even when no free slot is found. Example: saving over "Flat" gives
        // "Copy of Flat" with the padding spaces and "(Predefined)" kept.
        NameField = QStringLiteral("Copy of ") + builtInName;
    }
    if (index < 0)
        return -1;
    EQPresetsRecord& preset = Presets.Presets[size_t(index)];
    EQPresetFromSliderValues(Values, preset);
    preset.PresetName = PresetNameWithoutLineBreaks(NameField);
    preset.PresetInUse = true;
    return index;
}

bool ClearEQPreset(EQPresetsStructure& Presets, int Selected)
{
    if (!IsUserSlot(Selected))
        return false;
    Presets.Presets[size_t(Selected)] = EmptyUserEQPreset();
    return true;
}

} // namespace morvex
