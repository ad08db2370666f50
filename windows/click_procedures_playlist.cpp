// The click procedures of the playlist window: its close button, scroll slider and up/down
// buttons, the five menu buttons that open their button panels, and the panel buttons, each of
// which closes the panel before it acts on the list.
#include "windows/click_procedures.h"

#include "playlist/open_url_dialog_form.h"
#include "playlist/playlist_adding.h"
#include "playlist/playlist_editor_form.h"
#include "playlist/playlist_operations.h"
#include "playlist/playlist_selection_step.h"
#include "playlist/playlist_state.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_table.h"
#include "windows/playlist_file_dialogs.h"

#include <QMenu>

namespace morvex {

namespace {

void ClosePanel()
{
    CloseMenuPanel(PlaylistEditorForm);
}

void PLCloseWindowButtonClick()
{
    CloseWindowThroughToggle(PlaylistEditorForm, DeckForm_PLButton);
}

void PLScrollImageClick()
{
    const int value = GetControlValue(PlayListEditorForm_PLScrollImage);
    if (PlaylistEditorForm)
        PlaylistEditorForm->ListView().ScrollToSliderValue(value);
    else
        ScrollPlaylistToSliderValue(PlayListBox(), value);
}

void PLListScrollUpButtonClick()
{
    StepPlaylistSelection(PlayListBox(), -1);
}

void PLListScrollDownButtonClick()
{
    StepPlaylistSelection(PlayListBox(), +1);
}

// All five menu buttons: the panel of the one clicked last opens.
void PLMenuButtonsClick()
{
    OpenMenuPanel(PlaylistEditorForm);
}

void PLAddFilesButtonClick()
{
    ClosePanel();
    AddFilesToPlayListWithOpenDialog(PlayListBox());
}

void PLAddDirButtonClick()
{
    ClosePanel();
    AddDirToPlayList(PlayListBox());
}

void PLAddUrlButtonClick()
{
    ClosePanel();
    ShowOpenURLDialog();
}

// A panel button that runs one list operation.
template <void (*Operation)(PlaylistModel&)>
void PLListOperationClick()
{
    ClosePanel();
    Operation(PlayListBox());
}

// A panel button that pops up one of the playlist window's menus at itself. A panel item's
// place is known only inside the panel, which lies over its menu button wherever that is.
template <MORVEXSkinControls_IDs Button, QMenu* TPlaylistEditorForm::*Menu>
void PLMenuPopupClick()
{
    ClosePanel();
    if (!PlaylistEditorForm)
        return;
    const StringIdentStructure& item = SkinControlTable[Button];
    const QPoint corner = PlaylistEditorForm->PanelForButtonsPaintBox->mapToGlobal(QPoint(item.Left, item.Top));
    (PlaylistEditorForm->*Menu)->popup(corner);
}

void PLFileInfoButtonClick()
{
    ClosePanel();
    if (PlaylistEditorForm)
        PlaylistEditorForm->FileInformationClick();
}

void PLLoadListButtonClick()
{
    ClosePanel();
    LoadPlaylistWithDialog(PlayListBox());
}

void PLSaveListButtonClick()
{
    ClosePanel();
    SavePlaylistWithDialog(PlayListBox());
}

} // namespace

std::span<const ClickBinding> PlaylistClickBindings()
{
    static constexpr ClickBinding bindings[] = {
        {PlayListEditorForm_PLCloseWindowButton, &PLCloseWindowButtonClick},
        {PlayListEditorForm_PLMainMenuButton, &EmptyControlClick},
        {PlayListEditorForm_PLScrollImage, &PLScrollImageClick},
        {PlayListEditorForm_PLListScrollUpButton, &PLListScrollUpButtonClick},
        {PlayListEditorForm_PLListScrollDownButton, &PLListScrollDownButtonClick},
        {PlayListEditorForm_PLMenu1Buttons, &PLMenuButtonsClick},
        {PlayListEditorForm_PLMenu2Buttons, &PLMenuButtonsClick},
        {PlayListEditorForm_PLMenu3Buttons, &PLMenuButtonsClick},
        {PlayListEditorForm_PLMenu4Buttons, &PLMenuButtonsClick},
        {PlayListEditorForm_PLMenu5Buttons, &PLMenuButtonsClick},
        {PlayListEditorForm_PLAddFilesButton, &PLAddFilesButtonClick},
        {PlayListEditorForm_PLAddDirButton, &PLAddDirButtonClick},
        {PlayListEditorForm_PLAddUrlButton, &PLAddUrlButtonClick},
        {PlayListEditorForm_PLRemSelectedFilesButton, &PLListOperationClick<&DeleteSelectedPlaylistItems>},
        {PlayListEditorForm_PLCropFilesButton, &PLListOperationClick<&KeepOnlySelectedPlaylistItems>},
        {PlayListEditorForm_PLRemAllFilesButton, &PLListOperationClick<&ClearPlaylist>},
        {PlayListEditorForm_PLSelectAllFilesButton, &PLListOperationClick<&SelectAllPlaylistItems>},
        {PlayListEditorForm_PLSelectNoneFilesButton, &PLListOperationClick<&SelectNoPlaylistItems>},
        {PlayListEditorForm_PLInverseSelectedFilesButton, &PLListOperationClick<&InvertPlaylistSelection>},
        {PlayListEditorForm_PLMiscOptionsButton,
         &PLMenuPopupClick<PlayListEditorForm_PLMiscOptionsButton, &TPlaylistEditorForm::DisplayMethodPopupMenu>},
        {PlayListEditorForm_PLFileInfoButton, &PLFileInfoButtonClick},
        {PlayListEditorForm_PLSortListButton,
         &PLMenuPopupClick<PlayListEditorForm_PLSortListButton, &TPlaylistEditorForm::SortPlaylistBoxPopupMenu>},
        {PlayListEditorForm_PLLoadListButton, &PLLoadListButtonClick},
        {PlayListEditorForm_PLSaveListButton, &PLSaveListButtonClick},
        {PlayListEditorForm_PLNewListButton, &PLListOperationClick<&ClearPlaylist>},
        {PlayListEditorForm_PLTextWindow1, &EmptyControlClick},
    };
    return bindings;
}

} // namespace morvex
