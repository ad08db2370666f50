// The click procedures of the media library window: its close button, the grid's scroll slider
// and the five menu buttons (search, sort, file information, and the list button's menu).
#include "windows/click_procedures.h"

#include "library/database_form.h"
#include "library/library_window_actions.h"
#include "skin/skin_control_accessors.h"

namespace morvex {

namespace {

void DBCloseWindowButtonClick()
{
    CloseWindowThroughToggle(MORVEX_DatabaseForm, DeckForm_DBButton);
}

void DBScrollImageClick()
{
    ScrollLibraryToSliderValue(GetControlValue(CDDatabaseForm_DBScrollImage));
}

// The window's own "Find" entry, which hands the dialog the grid to search.
void DBMenu1ButtonsClick()
{
    if (MORVEX_DatabaseForm)
        MORVEX_DatabaseForm->Find1Click();
    OpenMenuPanel(MORVEX_DatabaseForm);
}

// The same sorting as the window's "Sort Library" entry, set up the same way.
void DBMenu2ButtonsClick()
{
    if (MORVEX_DatabaseForm)
        MORVEX_DatabaseForm->Sort1Click();
    OpenMenuPanel(MORVEX_DatabaseForm);
}

void DBMenu3ButtonsClick()
{
    ShowLibraryItemFileInfo();
    OpenMenuPanel(MORVEX_DatabaseForm);
}

void DBMenu5ButtonsClick()
{
    CloseMenuPanel(MORVEX_DatabaseForm);
    PopupLibraryListButtonMenu(ControlScreenCorner(CDDatabaseForm_DBMenu5Buttons));
}

} // namespace

std::span<const ClickBinding> LibraryClickBindings()
{
    static constexpr ClickBinding bindings[] = {
        {CDDatabaseForm_DBCloseWindowButton, &DBCloseWindowButtonClick},
        {CDDatabaseForm_DBMainMenuButton, &EmptyControlClick},
        {CDDatabaseForm_DBScrollImage, &DBScrollImageClick},
        {CDDatabaseForm_DBMenu1Buttons, &DBMenu1ButtonsClick},
        {CDDatabaseForm_DBMenu2Buttons, &DBMenu2ButtonsClick},
        {CDDatabaseForm_DBMenu3Buttons, &DBMenu3ButtonsClick},
        {CDDatabaseForm_DBMenu4Buttons, &EmptyControlClick},
        {CDDatabaseForm_DBMenu5Buttons, &DBMenu5ButtonsClick},
    };
    return bindings;
}

} // namespace morvex
