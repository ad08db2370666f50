// The external-control message table and its four actions; see player_api_messages.h.
#include "plugins/player_api_messages.h"

#include "skin/skin_control_accessors.h"
#include "skin/skin_slider_values.h"
#include "skin/skin_unit_template_form.h"
#include "skin/skin_window_operations.h"
#include "skin/skinned_windows.h"

#include <array>

namespace morvex {

namespace {

// One row each; the handler's name is made from the control's name. (The formatter takes a braced
// row in a macro for a block.)
// clang-format off
#define PLAYERAPI_CLICK(number, window, id)                                                                      \
    PlayerApiMessageRow{number, PlayerApiAction::Click, window, id, Form_NullControl, "PLAYERAPI_" #id "_CLICK"}
// Panel rows are always on the playlist window. menu is the button that opens the panel, while id,
// the button inside it, gives the handler's name.
#define PLAYERAPI_PANEL(number, menu, id)                                                                        \
    PlayerApiMessageRow{number, PlayerApiAction::PanelClick, swPlaylist, id, menu, "PLAYERAPI_" #id "_CLICK"}
// #id turns the control's identifier into text, so DeckForm_VolumeImage gives the name
// PLAYERAPI_DeckForm_VolumeImage_GET.
#define PLAYERAPI_GET(number, window, id)                                                                        \
    PlayerApiMessageRow{number, PlayerApiAction::Get, window, id, Form_NullControl, "PLAYERAPI_" #id "_GET"}
// Uses the same window and control as the matching GET row; only the action and the name's suffix
// differ.
#define PLAYERAPI_SET(number, window, id)                                                                        \
    PlayerApiMessageRow{number, PlayerApiAction::Set, window, id, Form_NullControl, "PLAYERAPI_" #id "_SET"}
// One entry makes two rows and takes two numbers. PLAYERAPI_GET_SET(6137, swDeck,
// DeckForm_VolumeImage) makes 6137 read the volume and 6138 set it, so the next entry starts at
// 6139.
#define PLAYERAPI_GET_SET(number, window, id) PLAYERAPI_GET(number, window, id), PLAYERAPI_SET(number + 1, window, id)
// clang-format on

constexpr std::array<PlayerApiMessageRow, 100> Table = {{
    PLAYERAPI_CLICK(6121, swDeck, DeckForm_MainMenuButton),
    PLAYERAPI_CLICK(6122, swDeck, DeckForm_MinimizeWindowButton),
    PLAYERAPI_CLICK(6123, swDeck, DeckForm_CloseWindowButton),
    PLAYERAPI_CLICK(6124, swDeck, DeckForm_BackwardButton),
    PLAYERAPI_CLICK(6125, swDeck, DeckForm_PlayButton),
    PLAYERAPI_CLICK(6126, swDeck, DeckForm_PauseButton),
    PLAYERAPI_CLICK(6127, swDeck, DeckForm_StopButton),
    PLAYERAPI_CLICK(6128, swDeck, DeckForm_ForwardButton),
    PLAYERAPI_CLICK(6129, swDeck, DeckForm_EjectButton),
    PLAYERAPI_CLICK(6130, swDeck, DeckForm_RecordButton),
    PLAYERAPI_CLICK(6131, swDeck, DeckForm_RepeatButton),
    PLAYERAPI_CLICK(6132, swDeck, DeckForm_ShuffleButton),
    PLAYERAPI_CLICK(6133, swDeck, DeckForm_EQButton),
    PLAYERAPI_CLICK(6134, swDeck, DeckForm_PLButton),
    PLAYERAPI_CLICK(6135, swDeck, DeckForm_VisExButton),
    PLAYERAPI_CLICK(6136, swDeck, DeckForm_DBButton),
    PLAYERAPI_GET_SET(6137, swDeck, DeckForm_VolumeImage),
    PLAYERAPI_GET_SET(6139, swDeck, DeckForm_BalanceImage),
    PLAYERAPI_GET_SET(6141, swDeck, DeckForm_PitchImage),
    PLAYERAPI_GET_SET(6143, swDeck, DeckForm_PosBarImage),
    PLAYERAPI_CLICK(6145, swDeck, DeckForm_SongCurrectPlayingTimeWindow),
    PLAYERAPI_CLICK(6146, swDeck, DeckForm_SongArtistWindow),
    PLAYERAPI_CLICK(6147, swDeck, DeckForm_SongTitleWindow),
    PLAYERAPI_CLICK(6148, swDeck, DeckForm_GraphicsEffectsCanvas),
    PLAYERAPI_CLICK(6149, swEqualizer, EqualizerForm_EQMainMenuButton),
    PLAYERAPI_CLICK(6150, swEqualizer, EqualizerForm_EQCloseWindowButton),
    PLAYERAPI_CLICK(6151, swEqualizer, EqualizerForm_EQOnButton),
    PLAYERAPI_CLICK(6152, swEqualizer, EqualizerForm_EQAutoButton),
    PLAYERAPI_CLICK(6153, swEqualizer, EqualizerForm_EQPresetsButton),
    PLAYERAPI_GET_SET(6154, swEqualizer, EqualizerForm_EQTempoImage),
    PLAYERAPI_GET_SET(6156, swEqualizer, EqualizerForm_EQSampleRateImage),
    PLAYERAPI_GET_SET(6158, swEqualizer, EqualizerForm_EQPreAmpImage),
    PLAYERAPI_GET_SET(6160, swEqualizer, EqualizerForm_EQBand1Image),
    PLAYERAPI_GET_SET(6162, swEqualizer, EqualizerForm_EQBand2Image),
    PLAYERAPI_GET_SET(6164, swEqualizer, EqualizerForm_EQBand3Image),
    PLAYERAPI_GET_SET(6166, swEqualizer, EqualizerForm_EQBand4Image),
    PLAYERAPI_GET_SET(6168, swEqualizer, EqualizerForm_EQBand5Image),
    PLAYERAPI_GET_SET(6170, swEqualizer, EqualizerForm_EQBand6Image),
    PLAYERAPI_GET_SET(6172, swEqualizer, EqualizerForm_EQBand7Image),
    PLAYERAPI_GET_SET(6174, swEqualizer, EqualizerForm_EQBand8Image),
    PLAYERAPI_GET_SET(6176, swEqualizer, EqualizerForm_EQBand9Image),
    PLAYERAPI_GET_SET(6178, swEqualizer, EqualizerForm_EQBand10Image),
    PLAYERAPI_CLICK(6180, swEqualizer, EqualizerForm_EQLeftVolLevelCanvas),
    PLAYERAPI_CLICK(6181, swEqualizer, EqualizerForm_EQRightVolLevelCanvas),
    PLAYERAPI_CLICK(6182, swEqualizer, EqualizerForm_EQGraphicsEffectsCanvas),
    PLAYERAPI_CLICK(6183, swPlaylist, PlayListEditorForm_PLMainMenuButton),
    PLAYERAPI_CLICK(6184, swPlaylist, PlayListEditorForm_PLCloseWindowButton),
    PLAYERAPI_CLICK(6185, swPlaylist, PlayListEditorForm_PLTextWindow1),
    PLAYERAPI_GET_SET(6186, swPlaylist, PlayListEditorForm_PLScrollImage),
    PLAYERAPI_CLICK(6188, swPlaylist, PlayListEditorForm_PLListScrollUpButton),
    PLAYERAPI_CLICK(6189, swPlaylist, PlayListEditorForm_PLListScrollDownButton),
    PLAYERAPI_CLICK(6190, swPlaylist, PlayListEditorForm_PLMenu1Buttons),
    PLAYERAPI_CLICK(6191, swPlaylist, PlayListEditorForm_PLMenu2Buttons),
    PLAYERAPI_CLICK(6192, swPlaylist, PlayListEditorForm_PLMenu3Buttons),
    PLAYERAPI_CLICK(6193, swPlaylist, PlayListEditorForm_PLMenu4Buttons),
    PLAYERAPI_CLICK(6194, swPlaylist, PlayListEditorForm_PLMenu5Buttons),
    PLAYERAPI_PANEL(6195, PlayListEditorForm_PLMenu1Buttons, PlayListEditorForm_PLAddFilesButton),
    PLAYERAPI_PANEL(6196, PlayListEditorForm_PLMenu1Buttons, PlayListEditorForm_PLAddDirButton),
    PLAYERAPI_PANEL(6197, PlayListEditorForm_PLMenu1Buttons, PlayListEditorForm_PLAddUrlButton),
    PLAYERAPI_PANEL(6198, PlayListEditorForm_PLMenu2Buttons, PlayListEditorForm_PLRemSelectedFilesButton),
    PLAYERAPI_PANEL(6199, PlayListEditorForm_PLMenu2Buttons, PlayListEditorForm_PLCropFilesButton),
    PLAYERAPI_PANEL(6200, PlayListEditorForm_PLMenu2Buttons, PlayListEditorForm_PLRemAllFilesButton),
    PLAYERAPI_PANEL(6201, PlayListEditorForm_PLMenu3Buttons, PlayListEditorForm_PLSelectAllFilesButton),
    PLAYERAPI_PANEL(6202, PlayListEditorForm_PLMenu3Buttons, PlayListEditorForm_PLSelectNoneFilesButton),
    PLAYERAPI_PANEL(6203, PlayListEditorForm_PLMenu3Buttons, PlayListEditorForm_PLInverseSelectedFilesButton),
    PLAYERAPI_PANEL(6204, PlayListEditorForm_PLMenu4Buttons, PlayListEditorForm_PLMiscOptionsButton),
    PLAYERAPI_PANEL(6205, PlayListEditorForm_PLMenu4Buttons, PlayListEditorForm_PLFileInfoButton),
    PLAYERAPI_PANEL(6206, PlayListEditorForm_PLMenu4Buttons, PlayListEditorForm_PLSortListButton),
    PLAYERAPI_PANEL(6207, PlayListEditorForm_PLMenu5Buttons, PlayListEditorForm_PLLoadListButton),
    PLAYERAPI_PANEL(6208, PlayListEditorForm_PLMenu5Buttons, PlayListEditorForm_PLSaveListButton),
    PLAYERAPI_PANEL(6209, PlayListEditorForm_PLMenu5Buttons, PlayListEditorForm_PLNewListButton),
    PLAYERAPI_CLICK(6210, swVisualsScreen, VisualsScreenForm_VisExMainMenuButton),
    PLAYERAPI_CLICK(6211, swVisualsScreen, VisualsScreenForm_VisExCloseWindowButton),
    PLAYERAPI_CLICK(6212, swDatabase, CDDatabaseForm_DBMainMenuButton),
    PLAYERAPI_CLICK(6213, swDatabase, CDDatabaseForm_DBCloseWindowButton),
    PLAYERAPI_GET_SET(6214, swDatabase, CDDatabaseForm_DBScrollImage),
    PLAYERAPI_CLICK(6216, swDatabase, CDDatabaseForm_DBMenu1Buttons),
    PLAYERAPI_CLICK(6217, swDatabase, CDDatabaseForm_DBMenu2Buttons),
    PLAYERAPI_CLICK(6218, swDatabase, CDDatabaseForm_DBMenu3Buttons),
    PLAYERAPI_CLICK(6219, swDatabase, CDDatabaseForm_DBMenu4Buttons),
    PLAYERAPI_CLICK(6220, swDatabase, CDDatabaseForm_DBMenu5Buttons),
}};

#undef PLAYERAPI_CLICK
#undef PLAYERAPI_PANEL
#undef PLAYERAPI_GET
#undef PLAYERAPI_SET
#undef PLAYERAPI_GET_SET

// Row i must be message 6121 + i, or the lookup by index would answer for the wrong message.
constexpr bool NumberedInOrder()
{
    // Runs at compile time over all 100 rows, comparing each row's number with the first message
    // plus the row's index.
    for (size_t i = 0; i < Table.size(); ++i)
        if (Table[i].Number != PlayerApiFirstMessage + int32_t(i))
            return false;
    return true;
}
// Adding, dropping or misnumbering a row stops the build here instead of shifting every later
// message onto the wrong control. Because row 0 is 6121, this also pins PlayerApiFirstMessage to
// 6121.
static_assert(NumberedInOrder());

} // namespace

// Uses direct indexing instead of a search, which the check above makes valid: 6139 gives index
// 18, the GET row of the balance slider.
const PlayerApiMessageRow* FindPlayerApiMessage(int32_t Number)
{
    // IsPlayerApiMessage decides which numbers get a row. The index below stays within the 100
    // rows only for the numbers it lets through.
    if (!IsPlayerApiMessage(Number))
        return nullptr;
    // The row found always carries Number itself, since the static_assert ties each index to its
    // number.
    return &Table[size_t(Number - PlayerApiFirstMessage)];
}

// A thin wrapper over ClickSkinControl; the window is passed on as given, null included.
void ClickApiSkinControl(int Id, QWidget* Window)
{
    ClickSkinControl(Id, Window);
}

void ClickApiSubPanelControl(int Id, QWidget* PanelWindow)
{
    // Receives null when the playlist window is missing; what happens then is left to
    // ClickSkinControlInPanel.
    ClickSkinControlInPanel(Id, PanelWindow);
}

void GetApiSliderValue(int Id, TLMessage& Message)
{
    // Only Result is written; WParam and LParam are not read.
    Message.Result = GetControlValue(Id);
}

// Result is left as it was; the new value comes only from LParam.
void SetApiSliderValue(int Id, TLMessage& Message, int Min, int Max)
{
    // LParam is limited to Min..Max there.
    SetControlValueAndExecute(Id, Min, Max, Message.LParam);
}

// Only Get changes Message, by setting Result; the other actions leave it as it came.
void PerformPlayerApiMessage(const PlayerApiMessageRow& Row, TLMessage& Message)
{
    // The window is looked up for every action, but only the two click actions use it; Get and Set
    // go by control id alone. The PanelClick branch checks the window for null before reaching
    // into it.
    TSkinUnitTemplateForm* window = SkinnedWindows()[Row.Window];
    // There is one case per action. MenuId matters only for PanelClick, and the other three use
    // ControlId alone.
    switch (Row.Action) {
    case PlayerApiAction::Click: ClickApiSkinControl(Row.ControlId, window); break;
    case PlayerApiAction::PanelClick:
        // The menu button opens the panel, then the button inside it is clicked. For 6196 that is
        // PLMenu1Buttons, then PLAddDirButton in its panel.
        ClickApiSkinControl(Row.MenuId, window);
        // A missing window gives a null panel rather than reading a member through null.
        ClickApiSubPanelControl(Row.ControlId, window ? window->PanelForButtonsPaintBox : nullptr);
        break;
    case PlayerApiAction::Get: GetApiSliderValue(Row.ControlId, Message); break;
    // Every Set row uses the same range 0..100, whatever the slider.
    case PlayerApiAction::Set: SetApiSliderValue(Row.ControlId, Message, PlayerApiSliderMin, PlayerApiSliderMax); break;
    }
}

} // namespace morvex
