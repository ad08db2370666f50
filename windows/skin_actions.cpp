// Binding of the click procedures; see skin_actions.h. Every control from 1 to 172 gets a
// procedure except the full-screen bar's title bar; the start and end markers get none.
#include "windows/skin_actions.h"

#include "skin/skin_control_table.h"
#include "windows/click_procedures.h"

namespace morvex {

namespace {

// The pictures, title bars, glyphs, slider knobs, text windows, fonts, the equalizer's effect
// drawing elements and the playlist's panels: a click on them does nothing.
constexpr MORVEXSkinControls_IDs EmptyClickControls[] = {
    DeckForm_MainImage,
    DeckForm_TitleBarImage,
    EqualizerForm_EQMainImage,
    EqualizerForm_EQTitleBarImage,
    PlayListEditorForm_PLMainImage,
    PlayListEditorForm_PLTitleBarLeftImage,
    PlayListEditorForm_PLTitleBarRightImage,
    PlayListEditorForm_PLTitleBarHorizontalImage,
    PlayListEditorForm_PLTitleBarMainImage,
    PlayListEditorForm_PLVerticalLeftImage,
    PlayListEditorForm_PLVerticalRightImage,
    PlayListEditorForm_PLBottomLeftImage,
    PlayListEditorForm_PLBottomRightImage,
    PlayListEditorForm_PLBottomExtraImage1,
    VisualsScreenForm_VisExMainImage,
    VisualsScreenForm_VisExTitleBarLeftImage,
    VisualsScreenForm_VisExTitleBarRightImage,
    VisualsScreenForm_VisExTitleBarHorizontalImage,
    VisualsScreenForm_VisExTitleBarMainImage,
    VisualsScreenForm_VisExVerticalLeftImage,
    VisualsScreenForm_VisExVerticalRightImage,
    VisualsScreenForm_VisExBottomLeftImage,
    VisualsScreenForm_VisExBottomRightImage,
    VisualsScreenForm_VisExBottomExtraImage1,
    CDDatabaseForm_DBMainImage,
    CDDatabaseForm_DBTitleBarLeftImage,
    CDDatabaseForm_DBTitleBarRightImage,
    CDDatabaseForm_DBTitleBarHorizontalImage,
    CDDatabaseForm_DBTitleBarMainImage,
    CDDatabaseForm_DBVerticalLeftImage,
    CDDatabaseForm_DBVerticalRightImage,
    CDDatabaseForm_DBBottomLeftImage,
    CDDatabaseForm_DBBottomRightImage,
    CDDatabaseForm_DBBottomExtraImage1,
    FullScreenForm_FSMainImage,
    DeckForm_MonoButton,
    DeckForm_StereoButton,
    DeckForm_MP3Button,
    DeckForm_MODButton,
    DeckForm_CDButton,
    DeckForm_VIDEOButton,
    DeckForm_URLButton,
    DeckForm_TransmissionImage,
    DeckForm_PlayPauseStateImage,
    DeckForm_VolumeButton,
    DeckForm_BalanceButton,
    DeckForm_PitchButton,
    DeckForm_PosBarButton,
    EqualizerForm_EQTempoButton,
    EqualizerForm_EQSampleRateButton,
    EqualizerForm_EQPreAmpButton,
    EqualizerForm_EQBand1Button,
    EqualizerForm_EQBand2Button,
    EqualizerForm_EQBand3Button,
    EqualizerForm_EQBand4Button,
    EqualizerForm_EQBand5Button,
    EqualizerForm_EQBand6Button,
    EqualizerForm_EQBand7Button,
    EqualizerForm_EQBand8Button,
    EqualizerForm_EQBand9Button,
    EqualizerForm_EQBand10Button,
    PlayListEditorForm_PLScrollButton,
    CDDatabaseForm_DBScrollButton,
    FullScreenForm_FSPosBarButton,
    DeckForm_SongTotalTimeWindow,
    DeckForm_KbpsTextWindow,
    DeckForm_KHzTextWindow,
    DeckForm_PlayerStatusWindow,
    PlayListEditorForm_PLTextWindow2,
    VisualsScreenForm_VisExTextWindow,
    CDDatabaseForm_DBTextWindow,
    DeckForm_NumbersFont,
    DeckForm_FontSmall,
    EqualizerForm_EQDiagramPreAmpLine,
    EqualizerForm_EQGraphicsLeftCanvas,
    EqualizerForm_EQGraphicsRightCanvas,
    EqualizerForm_EQFFT10VisualEffects,
    EqualizerForm_EQFFT128VisualEffects,
    PlayListEditorForm_PLPanel1,
    PlayListEditorForm_PLPanel2,
    PlayListEditorForm_PLPanel3,
    PlayListEditorForm_PLPanel4,
    PlayListEditorForm_PLPanel5,
    Form_NullControl,
};

} // namespace

// Binding runs in two passes. First, the controls whose click should do nothing get
// EmptyControlClick. Then each window's table gives its own controls their procedures. Nothing
// here checks for an id that is listed twice. If one is, SetControlClickProcedure is called for it
// once per listing, in this order: the empty list, deck, transport, equalizer, playlist, library,
// visuals.
void RegisterSkinActions()
{
    // Form_NullControl is in the list, so the null id also gets EmptyControlClick. The indicator
    // buttons (mono, stereo and the format buttons), the slider knobs, the text windows and the
    // fonts are bound here along with the pictures, so none of them has a click procedure of its
    // own.
    for (MORVEXSkinControls_IDs id : EmptyClickControls)
        SetControlClickProcedure(id, &EmptyControlClick);
    // The braced list only compiles if all six tables share one type, because auto deduces a
    // single std::initializer_list type. Each of the six functions is called once, and all six
    // calls happen before the first binding is made. Each table is copied by value as the loop
    // reaches it. An empty table binds nothing.
    for (auto table : {DeckClickBindings(), TransportClickBindings(), EqualizerClickBindings(), PlaylistClickBindings(),
                       LibraryClickBindings(), VisualsClickBindings()})
        for (const ClickBinding& binding : table)
            SetControlClickProcedure(binding.Id, binding.Procedure);
}

} // namespace morvex
