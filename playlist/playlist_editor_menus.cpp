// The playlist window's three menus (the file menu of a right click on the list, the sort menu
// and the display menu) and what their commands do.
#include "core/call_hook.h"
#include "core/popup_menus.h"
#include "playlist/playlist_conversion.h"
#include "playlist/playlist_editor_form.h"
#include "playlist/playlist_menu_actions.h"
#include "playlist/playlist_operations.h"
#include "playlist/playlist_row_commands.h"
#include "playlist/playlist_state.h"

#include <QMenu>
#include <string_view>

namespace morvex {

namespace {

// A sort menu item: the sort option becomes the menu's own and the list is sorted by it.
void SortBy(SortingOptions option)
{
    // The chosen option is stored for every item, randomize and reverse included; all other
    // options go to SortPlaylist, which is passed only the list.
    PlaylistSortOption = option;
    switch (option) {
    case srRandomizeList: RandomizePlaylist(PlayListBox()); break;
    case srReverseList: ReversePlaylist(PlayListBox()); break;
    default: SortPlaylist(PlayListBox()); break;
    }
}

} // namespace

// Each menu and item gets an object name as its last argument, separators included (N1 to N7),
// alongside its caption and handler.
void TPlaylistEditorForm::BuildMenus()
{
    QMenu* file = ClickFilePopupMenu = NewPopupMenu(this, "ClickFilePopupMenu");
    AddPopupMenuItem(
        file, "View Selected File Info", [this] { FileInformationClick(); }, "FileInformation");
    AddPopupMenuItem(
        file, "Open Containing Folder", [this] { OpenContainingFolder1Click(); }, "OpenContainingFolder1");
    AddPopupMenuSeparator(file, "N1");
    AddPopupMenuItem(
        file, "Add Selected Files To Library", [this] { AddToLibraryOfSongs1Click(); }, "AddToLibraryOfSongs1");
    AddPopupMenuItem(
        file, "Add Selected URLs to Favourites", [this] { ADDURLsToFavouritesClick(); }, "ADDURLsToFavourites");
    AddPopupMenuSeparator(file, "N7");
    AddPopupMenuItem(
        file, "Search Playlist", [this] { SearchFile1Click(); }, "SearchFile1");
    AddPopupMenuSeparator(file, "N6");
    AddPopupMenuItem(
        file, "Remove Selected", [this] { Delete1Click(); }, "Delete1");
    AddPopupMenuItem(
        file, "Crop Selected", [this] { CropSelected1Click(); }, "CropSelected1");
    AddPopupMenuSeparator(file, "N2");
    ConvertFiles = AddPopupMenuItem(
        file, "Convert File(s) to...", [this] { ConvertFilesClick(); }, "ConvertFiles");
    // One conversion at a time: while one runs (it keeps handling window events) the entry is off.
    connect(file, &QMenu::aboutToShow, this, [this] { ConvertFiles->setEnabled(!PlaylistConversionRunning()); });

    // A caption of "-" marks a separator row in the table; that row's option is never used.
    struct SortItem {
        const char* name;
        const char* caption;
        SortingOptions option;
    };
    static constexpr SortItem sortItems[] = {
        {"SortBySongName", "Sort By Song Title", srSortBySongName},
        {"SortByArtistName", "Sort By Song Artist", srSortByArtistName},
        {"SortByFullPathAndFilename", "Sort By Path and Filename", srSortByFullPathAndFilename},
        {"SortByFilename", "Sort By File Name", srSortByFilename},
        {"SortByFileExtension", "Sort By File Extension", srSortByFileExtension},
        {"SortByFileSize", "Sort By File Size", srSortByFileSize},
        {"SortByFileDate", "Sort By File Date", srSortByFileDate},
        {"N3", "-", srSortByFilename},
        {"RandomizeList", "Randomize List", srRandomizeList},
        {"ReverseList", "Reverse List", srReverseList},
    };
    SortPlaylistBoxPopupMenu = NewPopupMenu(this, "SortPlaylistBoxPopupMenu");
    // The table's order is the menu's order.
    for (const SortItem& item : sortItems) {
        // Compares the text itself, not the pointer.
        if (item.caption == std::string_view("-"))
            AddPopupMenuSeparator(SortPlaylistBoxPopupMenu, item.name);
        else
            AddPopupMenuItem(
                SortPlaylistBoxPopupMenu, item.caption, [option = item.option] { SortBy(option); }, item.name);
    }

    // The display choices are settings: the list shows them at once and they last between runs.
    QMenu* display = DisplayMethodPopupMenu = NewPopupMenu(this, "DisplayMethodPopupMenu");
    // Returns one handler per choice: it stores the draw method in the setting and repaints the
    // list so the change shows at once.
    const auto drawMethod = [this](PlayListBoxDrawOption option) {
        return [this, option] {
            Options_PlayListBoxDrawMethod.Value = option;
            m_listView.update();
        };
    };
    // Same pattern as drawMethod, for the counter setting.
    const auto counter = [this](bool shown) {
        return [this, shown] {
            Options_PlayListBoxShowCounter.Value = shown;
            m_listView.update();
        };
    };
    AddPopupMenuItem(display, "Show Artist and Title", drawMethod(doSongNameAndArtist), "ShowSongNameAndArtist");
    AddPopupMenuItem(display, "Show Full File Names", drawMethod(doFullPathAndFileName), "ShowFullPathAndFileName");
    AddPopupMenuItem(display, "Show Only File Names", drawMethod(doOnlyFileName), "ShowOnlyFileName");
    AddPopupMenuSeparator(display, "N4");
    AddPopupMenuItem(display, "Show Counter", counter(true), "ShowCounter");
    AddPopupMenuItem(display, "Hide Counter", counter(false), "HideCounter");
    AddPopupMenuSeparator(display, "N5");
    // The same search command as in the file menu, under a different object name.
    AddPopupMenuItem(
        display, "Search Playlist", [this] { SearchFile1Click(); }, "SearchPlaylist1");
}

int TPlaylistEditorForm::CommandRow()
{
    const int index = m_listView.ItemIndex();
    // Falls back to the first selected row when the list's item index is not a valid row, for
    // example -1.
    return PlayListBox().ValidRow(index) ? index : PlayListBox().FirstSelected();
}

void TPlaylistEditorForm::FileInformationClick()
{
    // The menu entry always allows the online CD lookup.
    ShowPlaylistFileInfo(true);
}

void TPlaylistEditorForm::ShowPlaylistFileInfo(bool OnlineLookup)
{
    // Repaints the button panel first, as a press on the list does.
    PanelForButtons->update();
    ShowPlaylistRowFileInfo(PlayListBox(), CommandRow(), OnlineLookup);
}

void TPlaylistEditorForm::OpenContainingFolder1Click()
{
    OpenPlaylistRowFolder(PlayListBox(), CommandRow());
}

void TPlaylistEditorForm::AddToLibraryOfSongs1Click()
{
    // Adding to the library goes through a hook in PlaylistMenuActions, not through a direct call.
    CallHook(PlaylistMenuActions.AddSelectedFilesToLibrary, PlayListBox());
}

void TPlaylistEditorForm::ADDURLsToFavouritesClick()
{
    AddSelectedURLsToFavourites(PlayListBox());
}

void TPlaylistEditorForm::SearchFile1Click()
{
    CallHook(PlaylistMenuActions.ShowPlaylistFindDialog);
}

void TPlaylistEditorForm::Delete1Click()
{
    DeleteSelectedPlaylistItems(PlayListBox());
}

void TPlaylistEditorForm::CropSelected1Click()
{
    KeepOnlySelectedPlaylistItems(PlayListBox());
}

void TPlaylistEditorForm::ConvertFilesClick()
{
    // If PlaylistMenuActions.ConvertFile is empty, the run returns at once with no message.
    ConvertSelectedPlaylistRows(PlayListBox(), PlaylistMenuActions.ConvertFile);
}

} // namespace morvex
