// The skin parameters of the current skin and the field that holds each key.
#include "skin/skin_parameters.h"

namespace morvex {

// The one record of the current skin's values. Until something stores into it, each byte and
// integer field is 0 and each text is empty, from the member initialisers of SkinParametersRecord.
// Its fields are reached by key through SkinParameterFields below, so a key can be mapped to its
// field without a switch over all 43 keys.
SkinParametersRecord SkinParameters;

// Each entry pairs a key, spelled exactly as the member it names, with a pointer to that member.
// The variant alternative is picked by the member's type: a uint8_t field lands in alternative 0,
// an int32_t field in 1 and a QString field in 2, so std::visit on an entry yields a pointer of
// the right type to write through. The four colour keys at the end map to int32_t fields, the same
// alternative as plain integers. The braces must hold exactly SkinParameterCount (43) entries. One
// more fails to compile. One fewer still compiles, but leaves the last element with a null key and
// a null uint8_t member pointer. So a new key is added both here and in SkinParameterDefaults at
// the same position. Example: "DeckForm_ResizingEnabled" is index 22 and selects a uint8_t field,
// and "DeckForm_DeckFontTopOffset" after it is index 23 and selects an int32_t one.
const std::array<SkinParameterField, SkinParameterCount> SkinParameterFields = {{
    {"SongCurrectPlayingTimeWindowDrawingMode", &SkinParametersRecord::SongCurrectPlayingTimeWindowDrawingMode},
    {"SongTotalTimeWindowDrawingMode", &SkinParametersRecord::SongTotalTimeWindowDrawingMode},
    {"KbpsTextWindowDrawingMode", &SkinParametersRecord::KbpsTextWindowDrawingMode},
    {"KHzTextWindowDrawingMode", &SkinParametersRecord::KHzTextWindowDrawingMode},
    {"SongArtistWindowDrawingMode", &SkinParametersRecord::SongArtistWindowDrawingMode},
    {"SongTitleWindowDrawingMode", &SkinParametersRecord::SongTitleWindowDrawingMode},
    {"PlayerStatusWindowDrawingMode", &SkinParametersRecord::PlayerStatusWindowDrawingMode},
    {"PLTextWindow1DrawingMode", &SkinParametersRecord::PLTextWindow1DrawingMode},
    {"PLTextWindow2DrawingMode", &SkinParametersRecord::PLTextWindow2DrawingMode},
    {"VisExTextWindowDrawingMode", &SkinParametersRecord::VisExTextWindowDrawingMode},
    {"DBTextWindowDrawingMode", &SkinParametersRecord::DBTextWindowDrawingMode},
    {"DeckForm_SongCurrectPlayingTimeWindowMaxChars",
     &SkinParametersRecord::DeckForm_SongCurrectPlayingTimeWindowMaxChars},
    {"DeckForm_SongTotalTimeWindowMaxChars", &SkinParametersRecord::DeckForm_SongTotalTimeWindowMaxChars},
    {"DeckForm_KbpsTextWindowMaxChars", &SkinParametersRecord::DeckForm_KbpsTextWindowMaxChars},
    {"DeckForm_KHzTextWindowMaxChars", &SkinParametersRecord::DeckForm_KHzTextWindowMaxChars},
    {"DeckForm_SongArtistWindowMaxChars", &SkinParametersRecord::DeckForm_SongArtistWindowMaxChars},
    {"DeckForm_SongTitleWindowMaxChars", &SkinParametersRecord::DeckForm_SongTitleWindowMaxChars},
    {"DeckForm_PlayerStatusWindowMaxChars", &SkinParametersRecord::DeckForm_PlayerStatusWindowMaxChars},
    {"PlayListEditorForm_PLTextWindow1MaxChars", &SkinParametersRecord::PlayListEditorForm_PLTextWindow1MaxChars},
    {"PlayListEditorForm_PLTextWindow2MaxChars", &SkinParametersRecord::PlayListEditorForm_PLTextWindow2MaxChars},
    {"VisualsScreenForm_VisExTextWindowMaxChars", &SkinParametersRecord::VisualsScreenForm_VisExTextWindowMaxChars},
    {"CDDatabaseForm_DBTextWindowMaxChars", &SkinParametersRecord::CDDatabaseForm_DBTextWindowMaxChars},
    {"DeckForm_ResizingEnabled", &SkinParametersRecord::DeckForm_ResizingEnabled},
    {"DeckForm_DeckFontTopOffset", &SkinParametersRecord::DeckForm_DeckFontTopOffset},
    {"EqualizerForm_ResizingEnabled", &SkinParametersRecord::EqualizerForm_ResizingEnabled},
    {"PlaylistEditorForm_ResizingEnabled", &SkinParametersRecord::PlaylistEditorForm_ResizingEnabled},
    {"PlaylistEditorForm_PlayListBoxFontTopOffset1",
     &SkinParametersRecord::PlaylistEditorForm_PlayListBoxFontTopOffset1},
    {"PlaylistEditorForm_PlayListBoxTopOffset", &SkinParametersRecord::PlaylistEditorForm_PlayListBoxTopOffset},
    {"VisualsScreenForm_ResizingEnabled", &SkinParametersRecord::VisualsScreenForm_ResizingEnabled},
    {"CDDatabaseForm_ResizingEnabled", &SkinParametersRecord::CDDatabaseForm_ResizingEnabled},
    {"FullScreenForm_FSResizingEnabled", &SkinParametersRecord::FullScreenForm_FSResizingEnabled},
    {"MORVEXSKIN_DisableSomeInternalVisualEffects", &SkinParametersRecord::MORVEXSKIN_DisableSomeInternalVisualEffects},
    {"DeckForm_SongArtistWindowFormattingString", &SkinParametersRecord::DeckForm_SongArtistWindowFormattingString},
    {"DeckForm_SongTitleWindowFormattingString", &SkinParametersRecord::DeckForm_SongTitleWindowFormattingString},
    {"DeckForm_CurrectPlayingTimeProsimoPlusString",
     &SkinParametersRecord::DeckForm_CurrectPlayingTimeProsimoPlusString},
    {"DeckForm_CurrectPlayingTimeProsimoMinusString",
     &SkinParametersRecord::DeckForm_CurrectPlayingTimeProsimoMinusString},
    {"PlayListEditorForm_PLTextWindowString1", &SkinParametersRecord::PlayListEditorForm_PLTextWindowString1},
    {"PlayListEditorForm_PLTextWindowString2", &SkinParametersRecord::PlayListEditorForm_PLTextWindowString2},
    {"MORVEXSkin_UseMaskedSliderControls", &SkinParametersRecord::MORVEXSkin_UseMaskedSliderControls},
    {"MORVEXSkin_Sliders_TransparentColor", &SkinParametersRecord::MORVEXSkin_Sliders_TransparentColor},
    {"MORVEXSkin_PlaylistBoxBKColor", &SkinParametersRecord::MORVEXSkin_PlaylistBoxBKColor},
    {"MORVEXSkin_FontSmallTransparentColor", &SkinParametersRecord::MORVEXSkin_FontSmallTransparentColor},
    {"MORVEXSkin_NumbersFontTransparentColor", &SkinParametersRecord::MORVEXSkin_NumbersFontTransparentColor},
}};

} // namespace morvex
