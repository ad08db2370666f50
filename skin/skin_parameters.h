// SkinParameters: the skin-wide values of section "morvexskinparameters" of the current skin,
// one field per key. Drawing modes and on/off values are held in one byte (a value above 255
// keeps its low byte); colours are toolkit colours 0x00BBGGRR.
#pragma once

#include "skin/skin_parameter_defaults.h"

#include <QString>
#include <cstdint>
#include <variant>

namespace morvex {

// A plain value type with no invariants of its own. Each byte field holds only 0..255, so storing
// 258 into a drawing mode leaves 2. The int32_t fields are signed, so a negative offset or
// character count is held as given.
struct SkinParametersRecord {
    uint8_t SongCurrectPlayingTimeWindowDrawingMode = 0;
    uint8_t SongTotalTimeWindowDrawingMode = 0;
    uint8_t KbpsTextWindowDrawingMode = 0;
    uint8_t KHzTextWindowDrawingMode = 0;
    uint8_t SongArtistWindowDrawingMode = 0;
    uint8_t SongTitleWindowDrawingMode = 0;
    uint8_t PlayerStatusWindowDrawingMode = 0;
    uint8_t PLTextWindow1DrawingMode = 0;
    uint8_t PLTextWindow2DrawingMode = 0;
    uint8_t VisExTextWindowDrawingMode = 0;
    uint8_t DBTextWindowDrawingMode = 0;
    int32_t DeckForm_SongCurrectPlayingTimeWindowMaxChars = 0;
    int32_t DeckForm_SongTotalTimeWindowMaxChars = 0;
    int32_t DeckForm_KbpsTextWindowMaxChars = 0;
    int32_t DeckForm_KHzTextWindowMaxChars = 0;
    int32_t DeckForm_SongArtistWindowMaxChars = 0;
    int32_t DeckForm_SongTitleWindowMaxChars = 0;
    int32_t DeckForm_PlayerStatusWindowMaxChars = 0;
    int32_t PlayListEditorForm_PLTextWindow1MaxChars = 0;
    int32_t PlayListEditorForm_PLTextWindow2MaxChars = 0;
    int32_t VisualsScreenForm_VisExTextWindowMaxChars = 0;
    int32_t CDDatabaseForm_DBTextWindowMaxChars = 0;
    uint8_t DeckForm_ResizingEnabled = 0;
    int32_t DeckForm_DeckFontTopOffset = 0;
    uint8_t EqualizerForm_ResizingEnabled = 0;
    uint8_t PlaylistEditorForm_ResizingEnabled = 0;
    int32_t PlaylistEditorForm_PlayListBoxFontTopOffset1 = 0;
    int32_t PlaylistEditorForm_PlayListBoxTopOffset = 0;
    uint8_t VisualsScreenForm_ResizingEnabled = 0;
    uint8_t CDDatabaseForm_ResizingEnabled = 0;
    uint8_t FullScreenForm_FSResizingEnabled = 0;
    uint8_t MORVEXSKIN_DisableSomeInternalVisualEffects = 0;
    // Empty until a value is stored.
    QString DeckForm_SongArtistWindowFormattingString;
    QString DeckForm_SongTitleWindowFormattingString;
    QString DeckForm_CurrectPlayingTimeProsimoPlusString;
    QString DeckForm_CurrectPlayingTimeProsimoMinusString;
    QString PlayListEditorForm_PLTextWindowString1;
    QString PlayListEditorForm_PLTextWindowString2;
    uint8_t MORVEXSkin_UseMaskedSliderControls = 0;
    // Colours are held as int32_t. A 0x00BBGGRR value has its top byte zero, so it is never
    // negative; white, 0x00FFFFFF, is 16777215.
    int32_t MORVEXSkin_Sliders_TransparentColor = 0;
    int32_t MORVEXSkin_PlaylistBoxBKColor = 0;
    int32_t MORVEXSkin_FontSmallTransparentColor = 0;
    int32_t MORVEXSkin_NumbersFontTransparentColor = 0;
};

// The one instance, defined in skin_parameters.cpp.
extern SkinParametersRecord SkinParameters;

// The field of each key, in the order of SkinParameterDefaults.
using SkinParameterMember =
    std::variant<uint8_t SkinParametersRecord::*, int32_t SkinParametersRecord::*, QString SkinParametersRecord::*>;
// A key and the field it names. The variant alternative tells the field's type, so a value written
// through it must first be converted to uint8_t, int32_t or QString to match.
struct SkinParameterField {
    const char* key;
    SkinParameterMember member;
};
// Defined in skin_parameters.cpp, with one entry per key and SkinParameterCount entries in all.
extern const std::array<SkinParameterField, SkinParameterCount> SkinParameterFields;

} // namespace morvex
