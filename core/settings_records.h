// The player's options: one global record per key of the settings file, named after its key
// (Options_DeckLeft holds "Options_DeckLeft"), with its section, default and current value.
// Every part of the program reads and writes the current values directly.
//
// MORVEX_SETTINGS_TABLE is the one list of the keys: their order is the order of filling,
// reading and writing, and it gives each key its kind and default.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace morvex {

// One option of text kind. Section and Key are empty until SetDefaultSettings fills every record,
// and reads and writes use the two as the address in the ini. A read of an absent key copies
// Default into Value.
struct SettingsVariableStringRecord {
    QString Section;
    QString Key;
    QString Default;
    QString Value;
};

// One option of whole-number kind. Section and Key stay empty, and both numbers stay 0, until
// SetDefaultSettings fills them. On a read the file's text is trimmed and parsed as decimal;
// absent text, text such as "12x", or a number beyond the int32_t range gives Default.
struct SettingsVariableIntegerRecord {
    QString Section;
    QString Key;
    int32_t Default = 0;
    int32_t Value = 0;
};

// One option of yes/no kind. For Options_VisExVisibleState, Default is not the table's value. The
// store recomputes it from the two effect canvases before each read of the key, and
// SetDefaultSettings recomputes it from the main window's canvas.
struct SettingsVariableBooleanRecord {
    QString Section;
    QString Key;
    bool Default = false;
    bool Value = false;
};

// Ordinals held by integer settings.
enum TimeDisplayModeOptions : uint8_t { tsTimeElapsed, tsTimeRemaining };
// Ordinals kept in Options_SongArtistWindowTextEffect and Options_SongTitleWindowTextEffect, and
// both default to seScrollRightToLeft (1). The file stores the plain ordinal, so inserting or
// reordering enumerators changes what saved files mean.
enum TextScrollingEffectOptions : uint8_t {
    seStaticText,
    seScrollRightToLeft,
    seDeleteOneLetterPerTime,
    seScrollUntilEndAndReverse,
};
// The effects of an effect canvas; veSONIQUEVisualEffect hands the canvas to the visualisation
// plug-in shown in the visuals screen.
enum MORVEXSKIN_VisualEffectsOptions : uint8_t {
    // Ordinals kept in Options_DeckCurrentVisualEffect and Options_EQCurrentVisualEffect, which
    // both default to veSONIQUEVisualEffect (7). Saved files hold these numbers, so the order here
    // must stay fixed.
    veNoneVisualEffect,
    veMORVEXDiagramPreAmpLine,
    veMORVEXFFT10BandBarsEffect,
    veMORVEXFFT128BandBarsEffect,
    veMORVEXFFTStereo64BandBarsEffect,
    veMORVEXOscilloscopeEffect,
    veMORVEXOscilloscopeStereoEffect,
    // The store compares both canvases' values with this enumerator to decide whether the visuals
    // screen is shown by default.
    veSONIQUEVisualEffect,
};
// Ordinals kept in Options_PlayListBoxDrawMethod, which defaults to doSongNameAndArtist (2).
enum PlayListBoxDrawOption : uint8_t { doFullPathAndFileName, doOnlyFileName, doSongNameAndArtist };
// The sixteen media-library columns.
enum ID_Lib_Order_Indexes : uint8_t {
    // Enumerators run from 0 to 15 and index LibraryColumns. Their order is the same as the
    // sixteen width settings, from Options_Lib_IndexColRecWidth through
    // Options_Lib_FullPathAndFilenameColRecWidth, in the table.
    idLib_Index,
    idLib_ArtistName,
    idLib_AlbumName,
    idLib_TitleName,
    idLib_TitleAlbumGenre,
    idLib_TitleAlbumYear,
    idLib_TitleCDIndex,
    idLib_Filename,
    idLib_FileExtension,
    idLib_FilePlaybackLength,
    idLib_FileSize,
    idLib_FileDate,
    idLib_TitleRating,
    idLib_CDDB_ID,
    idLib_DisplayArtWork,
    idLib_FullPathAndFilename,
};

// One media-library column: its title and the width to restore when it is shown again. The
// library fills the array; the widths live in the sixteen column-width settings.
struct Lib_ColumnRecord {
    QString ColumnTitle;
    // Starts at 0, like every entry of the array, until the library fills it.
    int32_t ColumnWidth = 0;
};
// Holds one entry per ID_Lib_Order_Indexes value (16). As an inline variable it is a single object
// shared by every file that includes this header.
inline std::array<Lib_ColumnRecord, 16> LibraryColumns;

// SetDefaultSettings gives this section to every record, so all keys of the table are read and
// written under it; other sections of the file are left alone.
inline const QString SettingsSectionName = QStringLiteral("Settings");

// S(key, default) string, I(key, default) integer, B(key, default) Boolean - in file order.
#define MORVEX_SETTINGS_TABLE(S, I, B)                                        \
    S(Options_SkinToBeLoaded, "Default")                                      \
    S(Options_SongsDir, "")                                                   \
    B(Options_MinimizeToTrayState, false)                                     \
    B(Options_StayOnTopState, false)                                          \
    B(Options_PlaylistAddSubDirectories, true)                                \
    B(Options_ApplicationTitleScrolling, false)                               \
    B(Options_PlaylistHaltOnDefectiveFile, true)                              \
    B(Options_PlaylistAdvancedMode, false)                                    \
    B(Options_ShowSplashScreen, true)                                         \
    B(Options_EnableWideHotkeysSupport, false)                                \
    B(Options_ScreenSaverState, true)                                         \
    B(Options_UsefreedbSupportState, true)                                    \
    S(Options_freedbUserEmail, "morvex4user@example.org")                     \
    I(Options_freedbLastUsedServer, 0)                                        \
    I(Options_LastUsedEncoder, 0)                                             \
    S(Options_EncoderOutputFile, "recordedfile")                              \
    S(Options_RecordingOutputDir, "")                                         \
    S(Options_CDTracksFormatting, "%02 - %03\\%09 - %02 - %01")               \
    B(Options_EncoderConvertUseOutputDir, true)                               \
    I(Options_RecordingSourceInput, 0)                                        \
    I(Options_RecordingSamplingRate, 44100)                                   \
    I(Options_RecordingChannels, 2)                                           \
    I(Options_DeckLeft, 100)                                                  \
    I(Options_DeckTop, 170)                                                   \
    I(Options_BalanceButtonCurrValue, 50)                                     \
    I(Options_PitchButtonCurrValue, 50)                                       \
    I(Options_VolumeButtonCurrValue, 78)                                      \
    B(Options_NonInterpolatedMixingState, false)                              \
    I(Options_DSPSamplingRate, 48000)                                         \
    I(Options_CDPlaybackMethod, 0)                                            \
    I(Options_BufferLength, 500)                                              \
    I(Options_FadeIn_Out_Msecs, 0)                                            \
    I(Options_RampingMode, 1)                                                 \
    I(Options_SurroundMode, 0)                                                \
    I(Options_MODPlaybackMode, 0)                                             \
    I(Options_MODPanSeperationLevel, 50)                                      \
    B(Options_RepeatButtonState, false)                                       \
    B(Options_ShuffleButtonState, false)                                      \
    I(Options_ShowTimeMode, tsTimeElapsed)                                    \
    I(Options_SongArtistWindowTextEffect, seScrollRightToLeft)                \
    I(Options_SongTitleWindowTextEffect, seScrollRightToLeft)                 \
    I(Options_DeckCurrentVisualEffect, veSONIQUEVisualEffect)                 \
    B(Options_EQVisibleState, true)                                           \
    I(Options_EQLeft, 400)                                                    \
    I(Options_EQTop, 170)                                                     \
    I(Options_EQTempoButton, 50)                                              \
    I(Options_EQSampleRateButton, 50)                                         \
    I(Options_EQPreAmpButtonCurrValue, 50)                                    \
    I(Options_EQBandButton1CurrValue, 50)                                     \
    I(Options_EQBandButton2CurrValue, 50)                                     \
    I(Options_EQBandButton3CurrValue, 50)                                     \
    I(Options_EQBandButton4CurrValue, 50)                                     \
    I(Options_EQBandButton5CurrValue, 50)                                     \
    I(Options_EQBandButton6CurrValue, 50)                                     \
    I(Options_EQBandButton7CurrValue, 50)                                     \
    I(Options_EQBandButton8CurrValue, 50)                                     \
    I(Options_EQBandButton9CurrValue, 50)                                     \
    I(Options_EQBandButton10CurrValue, 50)                                    \
    I(Options_EQCurrentVisualEffect, veSONIQUEVisualEffect)                   \
    B(Options_EQVisualEffectsVolLevelState, true)                             \
    B(Options_EQOnButtonState, false)                                         \
    B(Options_EQAutoButtonState, false)                                       \
    B(Options_PLVisibleState, true)                                           \
    I(Options_PLLeft, 100)                                                    \
    I(Options_PLTop, 300)                                                     \
    I(Options_PLWidth, 300)                                                   \
    I(Options_PLHeight, 130)                                                  \
    I(Options_PlayListBoxDrawMethod, doSongNameAndArtist)                     \
    B(Options_PlayListBoxShowCounter, true)                                   \
    I(Options_PlayListBoxCurrentSongIndex, 0)                                 \
    B(Options_VisExVisibleState, true)                                        \
    I(Options_VisExLeft, 400)                                                 \
    I(Options_VisExTop, 300)                                                  \
    I(Options_VisExWidth, 300)                                                \
    I(Options_VisExHeight, 130)                                               \
    B(Options_DBVisibleState, true)                                           \
    I(Options_DBLeft, 100)                                                    \
    I(Options_DBTop, 430)                                                     \
    I(Options_DBWidth, 600)                                                   \
    I(Options_DBHeight, 260)                                                  \
    S(Options_VisExCurrentPluginName, "default/SoniqueVisTemplates.svp")      \
    S(Options_VXDSPCurrentPluginName, "None")                                 \
    B(Options_LastVXDSPState, false)                                          \
    S(Options_Lib_ColumnsOrderString, "14,1,2,3,9,4,5,6,7,8,10,11,12,13,15,") \
    I(Options_Lib_IndexColRecWidth, 48)                                       \
    I(Options_Lib_ArtistNameColRecWidth, 98)                                  \
    I(Options_Lib_AlbumNameColRecWidth, 95)                                   \
    I(Options_Lib_TitleNameColRecWidth, 140)                                  \
    I(Options_Lib_TitleAlbumGenreColRecWidth, 0)                              \
    I(Options_Lib_TitleAlbumYearColRecWidth, 0)                               \
    I(Options_Lib_TitleCDIndexColRecWidth, 0)                                 \
    I(Options_Lib_FilenameColRecWidth, 0)                                     \
    I(Options_Lib_FileExtensionColRecWidth, 0)                                \
    I(Options_Lib_FilePlaybackLengthColRecWidth, 43)                          \
    I(Options_Lib_FileSizeColRecWidth, 0)                                     \
    I(Options_Lib_FileDateColRecWidth, 0)                                     \
    I(Options_Lib_TitleRatingColRecWidth, 0)                                  \
    I(Options_Lib_CDDB_IDColRecWidth, 0)                                      \
    I(Options_Lib_DisplayArtWorkColRecWidth, 119)                             \
    I(Options_Lib_FullPathAndFilenameColRecWidth, 0)                          \
    S(Options_UpdateCheckAddress, "")

// Each table entry becomes one inline global named after its key, a single object across all
// files. This is what lets the store find a record by address, as in &record ==
// &Options_VisExVisibleState. The def argument is unused here: the table's defaults reach the
// records only when SetDefaultSettings runs.
#define MORVEX_SETTINGS_DECLARE_S(key, def) inline SettingsVariableStringRecord key;
#define MORVEX_SETTINGS_DECLARE_I(key, def) inline SettingsVariableIntegerRecord key;
#define MORVEX_SETTINGS_DECLARE_B(key, def) inline SettingsVariableBooleanRecord key;
// Table order is the order ForEachSetting visits, and reading depends on it.
// Options_VisExVisibleState computes its default from Options_DeckCurrentVisualEffect and
// Options_EQCurrentVisualEffect, so both must come before it; moved earlier, it would use their
// previous values. String defaults must be literals, because filling wraps them in QStringLiteral.
// Integer defaults may be enumerators, which convert to int32_t.
MORVEX_SETTINGS_TABLE(MORVEX_SETTINGS_DECLARE_S, MORVEX_SETTINGS_DECLARE_I, MORVEX_SETTINGS_DECLARE_B)
#undef MORVEX_SETTINGS_DECLARE_S
#undef MORVEX_SETTINGS_DECLARE_I
#undef MORVEX_SETTINGS_DECLARE_B

} // namespace morvex
