// The skin controls of the six skinned windows and the built-in default of every one of them,
// as plain data with no toolkit dependency.
//
// This is the one geometry table of the built-in skin: the default rectangles, frame counts,
// parents and links below are what FillDefaultSkinControls puts into the live control table,
// what the built-in morvexskin.ini holds, and what the artwork generator in tools/ draws the
// built-in pictures from. A build-time program can use it without Qt by compiling
// skin/skin_control_defaults.cpp together with its own sources:
//
//     #include "skin/skin_control_defaults.h"
//     for (const morvex::SkinControlDefault& c : morvex::SkinControlDefaults) { ... c.left ... }
//     const morvex::SkinControlDefault& play = morvex::SkinControlDefaults[morvex::DeckForm_PlayButton];
//
// skin/skin_picture_cuts.h (also plain) says which picture and which source rectangles each
// control cuts, so the generator can place every frame where the painters will look for it.
//
// The ids are a fixed order that other parts rely on (sliders by id, external-control message
// numbers, the per-song slider values of a playlist item): never reorder them.
#pragma once

#include <array>
#include <cstdint>

namespace morvex {

// What a control is; stored in one byte.
enum MORVEXSkinControlTypes : uint8_t {
    MORVEXSkinMainImageControl = 0,           // fixed-size window background, its own parent
    MORVEXSkinMainImageResizableControl = 1,  // background of a resizable window
    MORVEXSkinTitleBarControl = 2,            // drawn lit while its window is active
    MORVEXSkinResizableBorderControl = 3,     // border piece of a resizable window
    MORVEXSkinAppButtonControl = 4,           // menu, minimize, close
    MORVEXSkinButtonControl = 5,              // push button
    MORVEXSkinButtonToggleControl = 6,        // on/off button
    MORVEXSkinSliderControl = 7,              // slider track
    MORVEXSkinSliderButtonControl = 8,        // slider knob
    MORVEXSkinDigitalDisplayGlyphControl = 9, // indicator glyph
    MORVEXSkinDigitalDisplayGlyphPlayerStateControl = 10,
    MORVEXSkinDigitalDisplayTextControl = 11,    // text window
    MORVEXSkinDigitalDisplayNumbersControl = 12, // time window in the numbers font
    MORVEXSkinDigitalDisplayEffects = 13,        // effect or level-meter canvas
    MORVEXSkinComplementalControl = 14,          // companion picture lit with another control
    MORVEXSkinAssistantControl = 15,             // picture source or drawing aid (fonts, effect pieces)
    MORVEXSkinPanelControl = 16,                 // pop-up button panel
    MORVEXSkinResizableFormButtonOfControl = 17, // button on a resizable window or in a panel
    MORVEXSkinMarkStartAndEndControl = 18,       // table start and end markers
    MORVEXSkinEmptyControl = 19,                 // stands for no control
};
constexpr int SkinControlKindCount = 20;

// Press and toggle states; the same type serves MouseState and ToggleState.
enum SkinControlMouseEvents : uint8_t {
    meMouseDown = 0,
    meMouseUp = 1,
    meMouseNOTClicked = 2,
    meMouseClicked = 3,
    meMouseDblClick = 4,
};

// The four whole-window pictures of a window background.
enum BitmapPurposeStates : uint8_t {
    bpNOTActiveBitmap = 0,
    bpPressed1Bitmap = 1,
    bpPressed2Bitmap = 2,
    bpActiveBitmap = 3,
};

// Values of the drawing-mode skin parameters.
enum MORVEXSkin_FontDrawingModes : uint8_t {
    dmFontNORMALDrawing = 0,
    dmFontTRANSPARENTDrawing = 1,
};

// Control ids, one byte, 0 to 173.
enum MORVEXSkinControls_IDs : uint8_t {
    VelmoraAudioPlayerControls_START = 0,
    DeckForm_MainImage = 1,
    DeckForm_TitleBarImage = 2,
    DeckForm_MainMenuButton = 3,
    DeckForm_MinimizeWindowButton = 4,
    DeckForm_CloseWindowButton = 5,
    DeckForm_BackwardButton = 6,
    DeckForm_PlayButton = 7,
    DeckForm_PauseButton = 8,
    DeckForm_StopButton = 9,
    DeckForm_ForwardButton = 10,
    DeckForm_EjectButton = 11,
    DeckForm_RecordButton = 12,
    DeckForm_RepeatButton = 13,
    DeckForm_ShuffleButton = 14,
    DeckForm_EQButton = 15,
    DeckForm_PLButton = 16,
    DeckForm_VisExButton = 17,
    DeckForm_DBButton = 18,
    DeckForm_MonoButton = 19,
    DeckForm_StereoButton = 20,
    DeckForm_MP3Button = 21,
    DeckForm_MODButton = 22,
    DeckForm_CDButton = 23,
    DeckForm_VIDEOButton = 24,
    DeckForm_URLButton = 25,
    DeckForm_TransmissionImage = 26,
    DeckForm_PlayPauseStateImage = 27,
    DeckForm_VolumeButton = 28,
    DeckForm_VolumeImage = 29,
    DeckForm_BalanceButton = 30,
    DeckForm_BalanceImage = 31,
    DeckForm_PitchButton = 32,
    DeckForm_PitchImage = 33,
    DeckForm_PosBarButton = 34,
    DeckForm_PosBarImage = 35,
    DeckForm_SongCurrectPlayingTimeWindow = 36,
    DeckForm_SongTotalTimeWindow = 37,
    DeckForm_KbpsTextWindow = 38,
    DeckForm_KHzTextWindow = 39,
    DeckForm_PlayerStatusWindow = 40,
    DeckForm_SongArtistWindow = 41,
    DeckForm_SongTitleWindow = 42,
    DeckForm_GraphicsEffectsCanvas = 43,
    DeckForm_NumbersFont = 44,
    DeckForm_FontSmall = 45,
    EqualizerForm_EQMainImage = 46,
    EqualizerForm_EQTitleBarImage = 47,
    EqualizerForm_EQMainMenuButton = 48,
    EqualizerForm_EQCloseWindowButton = 49,
    EqualizerForm_EQOnButton = 50,
    EqualizerForm_EQAutoButton = 51,
    EqualizerForm_EQPresetsButton = 52,
    EqualizerForm_EQTempoButton = 53,
    EqualizerForm_EQTempoImage = 54,
    EqualizerForm_EQSampleRateButton = 55,
    EqualizerForm_EQSampleRateImage = 56,
    EqualizerForm_EQPreAmpButton = 57,
    EqualizerForm_EQPreAmpImage = 58,
    EqualizerForm_EQBand1Button = 59,
    EqualizerForm_EQBand1Image = 60,
    EqualizerForm_EQBand2Button = 61,
    EqualizerForm_EQBand2Image = 62,
    EqualizerForm_EQBand3Button = 63,
    EqualizerForm_EQBand3Image = 64,
    EqualizerForm_EQBand4Button = 65,
    EqualizerForm_EQBand4Image = 66,
    EqualizerForm_EQBand5Button = 67,
    EqualizerForm_EQBand5Image = 68,
    EqualizerForm_EQBand6Button = 69,
    EqualizerForm_EQBand6Image = 70,
    EqualizerForm_EQBand7Button = 71,
    EqualizerForm_EQBand7Image = 72,
    EqualizerForm_EQBand8Button = 73,
    EqualizerForm_EQBand8Image = 74,
    EqualizerForm_EQBand9Button = 75,
    EqualizerForm_EQBand9Image = 76,
    EqualizerForm_EQBand10Button = 77,
    EqualizerForm_EQBand10Image = 78,
    EqualizerForm_EQLeftVolLevelCanvas = 79,
    EqualizerForm_EQRightVolLevelCanvas = 80,
    EqualizerForm_EQGraphicsEffectsCanvas = 81,
    EqualizerForm_EQDiagramPreAmpLine = 82,
    EqualizerForm_EQGraphicsLeftCanvas = 83,
    EqualizerForm_EQGraphicsRightCanvas = 84,
    EqualizerForm_EQFFT10VisualEffects = 85,
    EqualizerForm_EQFFT128VisualEffects = 86,
    PlayListEditorForm_PLMainImage = 87,
    PlayListEditorForm_PLTitleBarLeftImage = 88,
    PlayListEditorForm_PLTitleBarRightImage = 89,
    PlayListEditorForm_PLTitleBarHorizontalImage = 90,
    PlayListEditorForm_PLTitleBarMainImage = 91,
    PlayListEditorForm_PLVerticalLeftImage = 92,
    PlayListEditorForm_PLVerticalRightImage = 93,
    PlayListEditorForm_PLBottomLeftImage = 94,
    PlayListEditorForm_PLBottomRightImage = 95,
    PlayListEditorForm_PLBottomExtraImage1 = 96,
    PlayListEditorForm_PLCloseWindowButton = 97,
    PlayListEditorForm_PLMainMenuButton = 98,
    PlayListEditorForm_PLScrollButton = 99,
    PlayListEditorForm_PLScrollImage = 100,
    PlayListEditorForm_PLListScrollUpButton = 101,
    PlayListEditorForm_PLListScrollDownButton = 102,
    PlayListEditorForm_PLMenu1Buttons = 103,
    PlayListEditorForm_PLMenu2Buttons = 104,
    PlayListEditorForm_PLMenu3Buttons = 105,
    PlayListEditorForm_PLMenu4Buttons = 106,
    PlayListEditorForm_PLMenu5Buttons = 107,
    PlayListEditorForm_PLPanel1 = 108,
    PlayListEditorForm_PLPanel2 = 109,
    PlayListEditorForm_PLPanel3 = 110,
    PlayListEditorForm_PLPanel4 = 111,
    PlayListEditorForm_PLPanel5 = 112,
    PlayListEditorForm_PLAddFilesButton = 113,
    PlayListEditorForm_PLAddDirButton = 114,
    PlayListEditorForm_PLAddUrlButton = 115,
    PlayListEditorForm_PLRemSelectedFilesButton = 116,
    PlayListEditorForm_PLCropFilesButton = 117,
    PlayListEditorForm_PLRemAllFilesButton = 118,
    PlayListEditorForm_PLSelectAllFilesButton = 119,
    PlayListEditorForm_PLSelectNoneFilesButton = 120,
    PlayListEditorForm_PLInverseSelectedFilesButton = 121,
    PlayListEditorForm_PLMiscOptionsButton = 122,
    PlayListEditorForm_PLFileInfoButton = 123,
    PlayListEditorForm_PLSortListButton = 124,
    PlayListEditorForm_PLLoadListButton = 125,
    PlayListEditorForm_PLSaveListButton = 126,
    PlayListEditorForm_PLNewListButton = 127,
    PlayListEditorForm_PLTextWindow1 = 128,
    PlayListEditorForm_PLTextWindow2 = 129,
    VisualsScreenForm_VisExMainImage = 130,
    VisualsScreenForm_VisExTitleBarLeftImage = 131,
    VisualsScreenForm_VisExTitleBarRightImage = 132,
    VisualsScreenForm_VisExTitleBarHorizontalImage = 133,
    VisualsScreenForm_VisExTitleBarMainImage = 134,
    VisualsScreenForm_VisExVerticalLeftImage = 135,
    VisualsScreenForm_VisExVerticalRightImage = 136,
    VisualsScreenForm_VisExBottomLeftImage = 137,
    VisualsScreenForm_VisExBottomRightImage = 138,
    VisualsScreenForm_VisExBottomExtraImage1 = 139,
    VisualsScreenForm_VisExCloseWindowButton = 140,
    VisualsScreenForm_VisExMainMenuButton = 141,
    VisualsScreenForm_VisExTextWindow = 142,
    CDDatabaseForm_DBMainImage = 143,
    CDDatabaseForm_DBTitleBarLeftImage = 144,
    CDDatabaseForm_DBTitleBarRightImage = 145,
    CDDatabaseForm_DBTitleBarHorizontalImage = 146,
    CDDatabaseForm_DBTitleBarMainImage = 147,
    CDDatabaseForm_DBVerticalLeftImage = 148,
    CDDatabaseForm_DBVerticalRightImage = 149,
    CDDatabaseForm_DBBottomLeftImage = 150,
    CDDatabaseForm_DBBottomRightImage = 151,
    CDDatabaseForm_DBBottomExtraImage1 = 152,
    CDDatabaseForm_DBCloseWindowButton = 153,
    CDDatabaseForm_DBMainMenuButton = 154,
    CDDatabaseForm_DBScrollButton = 155,
    CDDatabaseForm_DBScrollImage = 156,
    CDDatabaseForm_DBMenu1Buttons = 157,
    CDDatabaseForm_DBMenu2Buttons = 158,
    CDDatabaseForm_DBMenu3Buttons = 159,
    CDDatabaseForm_DBMenu4Buttons = 160,
    CDDatabaseForm_DBMenu5Buttons = 161,
    CDDatabaseForm_DBTextWindow = 162,
    FullScreenForm_FSMainImage = 163,
    FullScreenForm_FSTitleBarImage = 164,
    FullScreenForm_FSBackwardButton = 165,
    FullScreenForm_FSPlayButton = 166,
    FullScreenForm_FSPauseButton = 167,
    FullScreenForm_FSStopButton = 168,
    FullScreenForm_FSForwardButton = 169,
    FullScreenForm_FSPosBarButton = 170,
    FullScreenForm_FSPosBarImage = 171,
    Form_NullControl = 172,
    VelmoraAudioPlayerControls_END = 173,
};
constexpr int SkinControlCount = 174;

// The built-in default of one control. `hint` is nullptr for the two windows that show the
// welcome text ("Welcome to " + product name + " v" + version), which the live table builds
// from the program identity.
struct SkinControlDefault {
    MORVEXSkinControls_IDs id;
    const char* name;
    MORVEXSkinControlTypes kind;
    MORVEXSkinControls_IDs parentId;
    bool visible;
    bool vertical;
    int32_t frames;
    int32_t left;
    int32_t top;
    int32_t width;
    int32_t height;
    MORVEXSkinControls_IDs linkedId;
    MORVEXSkinControls_IDs stretchId;
    const char* hint;
    SkinControlMouseEvents toggleState;
    SkinControlMouseEvents mouseState;
};

// All 174 controls, indexed by id.
extern const std::array<SkinControlDefault, SkinControlCount> SkinControlDefaults;

// The window roots in the order of the window sets: main window, equalizer, playlist, visuals
// screen, media library, full-screen bar, and last the "no window" root.
constexpr std::array<MORVEXSkinControls_IDs, 7> SkinWindowRoots = {DeckForm_MainImage,
                                                                   EqualizerForm_EQMainImage,
                                                                   PlayListEditorForm_PLMainImage,
                                                                   VisualsScreenForm_VisExMainImage,
                                                                   CDDatabaseForm_DBMainImage,
                                                                   FullScreenForm_FSMainImage,
                                                                   Form_NullControl};

// The index of `id` in SkinWindowRoots, or -1 when it is no root.
constexpr int SkinWindowRootIndex(int id)
{
    for (int i = 0; i < static_cast<int>(SkinWindowRoots.size()); ++i)
        if (SkinWindowRoots[i] == id)
            return i;
    return -1;
}

} // namespace morvex
