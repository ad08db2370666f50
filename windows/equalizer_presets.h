// The equalizer presets: eleven built-in presets and nineteen user slots, the presets file that
// keeps the user slots beside the program, and the operations of the presets dialog (save the
// current equalizer into a slot, clear a slot, find the preset matching the equalizer). Free of
// widgets; the dialog only shows and edits this model.
#pragma once

#include "engine/audio_engine_interface.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace morvex {

struct EQPresetsRecord {
    QString PresetName;
    int32_t PreAmpValue = 50;
    std::array<int32_t, 10> BandValues{}; // 31 Hz first
    bool PresetInUse = false;
    bool UserPreset = false;
};

inline constexpr int EQPresetSlotCount = 30;
inline constexpr int EQPredefinedPresetCount = 11;                                    // indices 0..10
inline constexpr int EQUserPresetCount = EQPresetSlotCount - EQPredefinedPresetCount; // 11..29
inline constexpr int EQPresetFileLinesPerSlot = 14;

struct EQPresetsStructure {
    int32_t PresetCount = 0;
    std::array<EQPresetsRecord, EQPresetSlotCount> Presets{};
};

// The presets of the running program.
inline EQPresetsStructure EQPresets;

// "User Preset <Empty>", all values 50, not in use, a user slot.
EQPresetsRecord EmptyUserEQPreset();
// The built-in presets into indices 0..10.
void SetPredefinedEQPresets(EQPresetsStructure& Presets);
// The built-in presets and nineteen empty user slots; PresetCount 30.
void SetDefaultEQPresets(EQPresetsStructure& Presets);

// The user slots as the file's lines: 14 per slot (name, pre-amplification, ten bands, in use,
// user slot).
QStringList WriteEQPresetsToList(const EQPresetsStructure& Presets);
// Reads the user slots from the file's lines (lines after them are ignored); a name loses any
// line break in it, as a typed one does. False, with Presets unchanged, when a slot is short of
// lines or holds a bad number or flag, or a name longer than a stored text can be
// (kMaxStoredTextBytes).
bool ReadEQPresetsFromList(const QStringList& Lines, EQPresetsStructure& Presets);

// The presets file: the program's name with ".eqp", beside the program.
QString EQPresetsFileName();
// Sets the defaults and reads the user slots from FileName. A missing file is created from the
// defaults without a word. A file that is there but gives no presets - damaged, unreadable, or
// no regular file - is kept as "<file>.damaged" (when it is a regular file), reported to the
// user in two messages, and rewritten from the defaults.
void LoadEQPresets(EQPresetsStructure& Presets, const QString& FileName);
// Writes the user slots through a temporary file and a rename. When that fails the user is
// told, and the result is false.
bool SaveEQPresets(const EQPresetsStructure& Presets, const QString& FileName);

// A preset on the equalizer's values, in the layout the engine reads: [0] the pre-amplification,
// [1] unused (kept), [2..11] the ten bands.
void EQPresetToSliderValues(const EQPresetsRecord& Preset, AudioAPIEqualizerSliderValues& Values);
void EQPresetFromSliderValues(const AudioAPIEqualizerSliderValues& Values, EQPresetsRecord& Preset);

// The first preset whose pre-amplification and bands equal Values (names are not compared);
// -1 when none does.
int FirstMatchingEQPreset(const EQPresetsStructure& Presets, const AudioAPIEqualizerSliderValues& Values);

// Saves the equalizer into the selected slot under the name in NameField. A built-in preset is
// never changed: the first free user slot is taken instead, and NameField becomes "Copy of " and
// the built-in's name. Line breaks are removed from the stored name (each would shift the lines
// of the presets file). Returns the slot stored, or -1 (no selection, or no free user slot).
int SaveCurrentEQAsPreset(EQPresetsStructure& Presets, int Selected, QString& NameField,
                          const AudioAPIEqualizerSliderValues& Values);
// Empties the selected user slot; built-in presets and a missing selection are left alone.
// True when a slot was cleared.
bool ClearEQPreset(EQPresetsStructure& Presets, int Selected);

} // namespace morvex
