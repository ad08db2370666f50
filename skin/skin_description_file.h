// The skin description file morvexskin.ini: section "VelmoraAudioPlayerSkin" with one line per
// control ("DeckForm_PlayButton=1,True,False,4,88,108,30,20": parent, visible, vertical, frames,
// left, top, width, height) and section "morvexskinparameters" with the skin-wide values.
#pragma once

#include "core/ini_file.h"
#include "skin/skin_conversion_error.h"

#include <QString>

namespace morvex {

inline const QString SkinControlsSection = QStringLiteral("VelmoraAudioPlayerSkin");
inline const QString SkinParametersSection = QStringLiteral("morvexskinparameters");

// The conversions of skin values: integers in the Pascal form (leading blanks, "$"/"0x" hex);
// Booleans "True"/"False" in any letter case or a number (0 is False), with no blanks around.
// Both raise SkinConversionError for a text that does not convert.
int32_t SkinStrToInt(const QString& Text);
bool SkinStrToBool(const QString& Text);

// Reads both sections into SkinControlTable and SkinParameters; the table must hold the
// defaults. A missing line or key keeps its default; a field that does not convert raises
// SkinConversionError at once (controls read before it keep their new values).
void ReadSkinParameters(const IniFile& Ini);
// Writes both sections from the current table and SkinParameters.
void WriteSkinParameters(IniFile& Ini);

// Writes the current table and parameters to FileName; false when the file cannot be written.
bool WriteSkinIni(const QString& FileName);
// FillDefaultSkinControls, then WriteSkinIni: a complete skin ini of the built-in layout.
bool WriteDefaultSkinIni(const QString& FileName);

// Defaults, the skin's ini (from Folder or the built-in resource), then the id sets. Raises
// SkinConversionError for a bad value and MissingResourceError for a missing built-in ini.
void LoadSkinControlTable(const QString& Folder, const QString& FileName, bool FromFolder, int SkinType);

} // namespace morvex
