// The playlist window on the running program with the fake engine: its three menus (captions in
// order and what each entry runs), the panel buttons that open them, the keys, the right-button
// drag and right click on the list, the two text windows and the advanced playlist's per-row
// slider values through the play routine.
#include "library/database_form.h"
#include "library/library_store.h"
#include "playlist/playlist_editor_form.h"
#include "playlist/playlist_menu_actions.h"
#include "playlist/playlist_operations.h"
#include "playlist/playlist_state.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_defaults.h"
#include "skin/skin_painter.h"
#include "skin/skin_parameters.h"
#include "skin/skin_slider_values.h"
#include "tests/windows/deck_form_fixture.h"
#include "tests/windows/running_program.h"
#include "windows/click_procedures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace morvex;

namespace {

class PlaylistWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        saved = PlaylistMenuActions;
        form = PlaylistEditorForm;
        ASSERT_NE(form, nullptr);
        form->resize(300, 200);
        form->show();
    }
    void TearDown() override { PlaylistMenuActions = saved; }

    // Rows titled by their names; `selected` rows (by index) are selected.
    void AddRows(const QStringList& names, std::initializer_list<int> selected = {})
    {
        for (const QString& name : names) {
            TPlayListBoxItem item;
            item.FullPathAndFilename = program.folder.file(name + ".wav");
            item.TitleName = name;
            item.ArtistName = "Artist " + name;
            item.FilePlaybackLength = 60;
            AddPlaylistItem(PlayListBox(), item);
        }
        for (int row : selected)
            PlayListBox().setSelected(row, true);
    }
    QStringList Titles() const
    {
        QStringList titles;
        for (int row = 0; row < PlayListBox().count(); ++row)
            titles << PlayListBox().item(row).TitleName;
        return titles;
    }
    QAction* Entry(QMenu* menu, const char* name) { return menu->findChild<QAction*>(QLatin1String(name)); }

    test::RunningProgram program;
    TPlaylistEditorForm* form = nullptr;
    PlaylistMenuActionsRecord saved;
};

TEST_F(PlaylistWindowTest, MenusReadInOrder)
{
    struct Menu {
        QMenu* menu;
        QStringList captions;
    };
    const Menu menus[] = {
        {form->ClickFilePopupMenu,
         {"View Selected File Info", "Open Containing Folder", "-", "Add Selected Files To Library",
          "Add Selected URLs to Favourites", "-", "Search Playlist", "-", "Remove Selected", "Crop Selected", "-",
          "Convert File(s) to..."}},
        {form->SortPlaylistBoxPopupMenu,
         {"Sort By Song Title", "Sort By Song Artist", "Sort By Path and Filename", "Sort By File Name",
          "Sort By File Extension", "Sort By File Size", "Sort By File Date", "-", "Randomize List", "Reverse List"}},
        {form->DisplayMethodPopupMenu,
         {"Show Artist and Title", "Show Full File Names", "Show Only File Names", "-", "Show Counter",
          "Hide Counter", "-", "Search Playlist"}},
    };
    for (const Menu& m : menus)
        EXPECT_EQ(test::MenuCaptions(*m.menu), m.captions) << m.menu->objectName().toStdString();
}

TEST_F(PlaylistWindowTest, SortAndDisplayEntries)
{
    AddRows({"c", "a", "b"});
    struct Case {
        const char* entry;
        SortingOptions option;
        QStringList titles; // empty: the order is not checked
    };
    const Case sorts[] = {
        {"SortBySongName", srSortBySongName, {"a", "b", "c"}},
        {"SortBySongName", srSortBySongName, {"a", "b", "c"}}, // twice: the same order
        {"ReverseList", srReverseList, {"c", "b", "a"}},
        {"SortByArtistName", srSortByArtistName, {"a", "b", "c"}},
        {"SortByFullPathAndFilename", srSortByFullPathAndFilename, {"a", "b", "c"}},
        {"SortByFilename", srSortByFilename, {}},
        {"SortByFileExtension", srSortByFileExtension, {}},
        {"SortByFileSize", srSortByFileSize, {}},
        {"SortByFileDate", srSortByFileDate, {}},
        {"RandomizeList", srRandomizeList, {}},
    };
    for (const Case& c : sorts) {
        SCOPED_TRACE(c.entry);
        Entry(form->SortPlaylistBoxPopupMenu, c.entry)->trigger();
        EXPECT_EQ(PlaylistSortOption, c.option);
        if (!c.titles.isEmpty()) {
            EXPECT_EQ(Titles(), c.titles);
        }
        EXPECT_EQ(PlayListBox().count(), 3);
    }

    struct Display {
        const char* entry;
        int drawMethod;
        bool counter;
    };
    const Display displays[] = {
        {"ShowFullPathAndFileName", doFullPathAndFileName, true}, {"ShowOnlyFileName", doOnlyFileName, true},
        {"HideCounter", doOnlyFileName, false},                    {"ShowSongNameAndArtist", doSongNameAndArtist, false},
        {"ShowCounter", doSongNameAndArtist, true},
    };
    for (const Display& d : displays) {
        SCOPED_TRACE(d.entry);
        Entry(form->DisplayMethodPopupMenu, d.entry)->trigger();
        EXPECT_EQ(Options_PlayListBoxDrawMethod.Value, d.drawMethod);
        EXPECT_EQ(Options_PlayListBoxShowCounter.Value, d.counter);
    }
}

TEST_F(PlaylistWindowTest, FileMenuEntries)
{
    AddRows({"a", "b", "c", "d"}, {1, 2});
    QStringList asked;
    PlaylistMenuActions.ShowFileInfo = [&](const QString& file, TPlayListBoxItem*, bool online, bool, const QString&) {
        asked << "info " + QFileInfo(file).fileName() + (online ? " online" : "");
        return false;
    };
    PlaylistMenuActions.ShowPlaylistFindDialog = [&] { asked << "find"; };
    PlaylistMenuActions.ShowAddURLDialog = [&] { asked << "add-url"; };
    bool convertEntryOnDuringRun = true;
    PlaylistMenuActions.ConvertFile = [&](const PlaylistConversionJob& job) {
        asked << "convert " + QFileInfo(job.Source).fileName();
        form->ClickFilePopupMenu->aboutToShow(); // the menu opened while the conversion runs
        convertEntryOnDuringRun = form->ConvertFiles->isEnabled();
    };
    QMenu* file = form->ClickFilePopupMenu;
    for (const char* entry : {"FileInformation", "SearchFile1", "ADDURLsToFavourites", "ConvertFiles"})
        Entry(file, entry)->trigger();
    Entry(form->DisplayMethodPopupMenu, "SearchPlaylist1")->trigger();
    // The skin's file-information button works as the menu entry.
    RunControlClickProcedure(PlayListEditorForm_PLFileInfoButton);
    EXPECT_EQ(asked, (QStringList{"info b.wav online", "find", "add-url", "convert b.wav", "convert c.wav", "find",
                                  "info b.wav online"}));
    EXPECT_FALSE(convertEntryOnDuringRun);
    form->ClickFilePopupMenu->aboutToShow();
    EXPECT_TRUE(form->ConvertFiles->isEnabled());

    Entry(file, "OpenContainingFolder1")->trigger();
    EXPECT_EQ(program.ui->openedPaths, std::vector<QString>{QDir::cleanPath(program.folder.file(""))});

    ASSERT_NE(MORVEX_DatabaseForm, nullptr);
    CloseWindowThroughToggle(MORVEX_DatabaseForm, DeckForm_DBButton);
    ASSERT_FALSE(MORVEX_DatabaseForm->isVisible());
    Entry(file, "AddToLibraryOfSongs1")->trigger();
    EXPECT_TRUE(MORVEX_DatabaseForm->isVisible());
    EXPECT_TRUE(IsControlChecked(DeckForm_DBButton));
    EXPECT_EQ(TheLibrary().count(), 2);

    Entry(file, "CropSelected1")->trigger();
    EXPECT_EQ(Titles(), (QStringList{"b", "c"}));
    PlayListBox().setSelected(1, false);
    Entry(file, "Delete1")->trigger();
    EXPECT_EQ(Titles(), QStringList{"c"});
}

TEST_F(PlaylistWindowTest, PanelButtonsPopUpTheSortAndDisplayMenus)
{
    RunControlClickProcedure(PlayListEditorForm_PLSortListButton);
    EXPECT_TRUE(form->SortPlaylistBoxPopupMenu->isVisible());
    form->SortPlaylistBoxPopupMenu->hide();
    RunControlClickProcedure(PlayListEditorForm_PLMiscOptionsButton);
    EXPECT_TRUE(form->DisplayMethodPopupMenu->isVisible());
    form->DisplayMethodPopupMenu->hide();
}

void Mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), Qt::RightButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

TEST_F(PlaylistWindowTest, RightDragReordersAndRightClickOpensTheFileMenu)
{
    AddRows({"r0", "r1", "r2", "r3", "r4", "r5", "r6"}, {1, 2});
    PlaylistView& list = form->listView();
    const int h = list.rowHeight();
    const auto rowPoint = [&](int row) { return QPoint(10, (row - PlayListBox().topIndex()) * h + h / 2); };
    // From row 2 to row 5 (counted from 1): the two selected rows move down by three.
    Mouse(&list, QEvent::MouseButtonPress, rowPoint(1), Qt::RightButton);
    for (int row : {2, 3, 4})
        Mouse(&list, QEvent::MouseMove, rowPoint(row), Qt::RightButton);
    Mouse(&list, QEvent::MouseButtonRelease, rowPoint(4), Qt::RightButton);
    EXPECT_EQ(Titles(), (QStringList{"r0", "r3", "r4", "r5", "r1", "r2", "r6"}));
    EXPECT_FALSE(form->ClickFilePopupMenu->isVisible());

    Mouse(&list, QEvent::MouseButtonPress, rowPoint(3), Qt::RightButton);
    Mouse(&list, QEvent::MouseButtonRelease, rowPoint(3), Qt::RightButton);
    EXPECT_TRUE(form->ClickFilePopupMenu->isVisible());
    EXPECT_EQ(Titles(), (QStringList{"r0", "r3", "r4", "r5", "r1", "r2", "r6"}));
    form->ClickFilePopupMenu->hide();
}

void Key(QWidget* w, int key, Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(w, &event);
}

TEST_F(PlaylistWindowTest, Keys)
{
    AddRows({"a", "b", "c"}, {1});
    PlaylistView& list = form->listView();
    program.fake->calls.clear();
    Key(&list, Qt::Key_Return); // plays the first selected row
    EXPECT_EQ(program.fake->callsStartingWith({"OpenFile"}), std::vector<QString>{"OpenFile " + program.folder.file("b.wav")});
    Key(&list, Qt::Key_Escape);
    Key(&list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(PlayListBox().selectedCount(), 3);
    PlayListBox().setSelected(0, false);
    Key(&list, Qt::Key_Delete);
    EXPECT_EQ(Titles(), QStringList{"a"});
}

TEST_F(PlaylistWindowTest, TextWindowsShowCountAndTimeOrTheTagReading)
{
    AddRows({"1", "2", "3", "4", "5"});
    PlayListBox().replaceItem(4, [] {
        TPlayListBoxItem item = PlayListBox().item(4);
        item.FilePlaybackLength = 3725 - 4 * 60;
        return item;
    }());
    const int capacity = GetTextWindowMaxChars(PlayListEditorForm_PLTextWindow1);
    form->Timer1Timer();
    EXPECT_EQ(GetControlText(PlayListEditorForm_PLTextWindow1),
              SkinParameters.PlayListEditorForm_PLTextWindowString1 + QStringLiteral("5").rightJustified(capacity, QLatin1Char('0')));
    EXPECT_EQ(GetControlText(PlayListEditorForm_PLTextWindow2),
              SkinParameters.PlayListEditorForm_PLTextWindowString2 + "01:02:05");
    PlaylistReadingTags = true;
    form->Timer1Timer();
    PlaylistReadingTags = false;
    EXPECT_EQ(GetControlText(PlayListEditorForm_PLTextWindow1), "Getting ");
    EXPECT_EQ(GetControlText(PlayListEditorForm_PLTextWindow2), "Tag IDs...");
}

TEST_F(PlaylistWindowTest, AdvancedModeKeepsEachRowsTempo)
{
    Options_PlaylistAdvancedMode.Value = true;
    AddRows({"a", "b", "c"});
    const auto play = [&](int row) {
        SelectNoPlaylistItems(PlayListBox());
        PlayListBox().setSelected(row, true);
        RunControlClickProcedure(DeckForm_PlayButton);
        ASSERT_EQ(CurrentPlaylistIndex, row);
    };
    play(2);
    SetControlValueAndExecute(EqualizerForm_EQTempoImage, 0, 100, 80);
    EXPECT_EQ(PlayListBox().item(2).TempoValue, 80);
    EXPECT_EQ(PlayListBox().item(0).TempoValue, 0);

    play(0);
    EXPECT_EQ(GetControlValue(EqualizerForm_EQTempoImage), 0);
    program.fake->calls.clear();
    play(2);
    EXPECT_EQ(GetControlValue(EqualizerForm_EQTempoImage), 80);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_TempoValue, 80);
    EXPECT_FALSE(program.fake->callsStartingWith({"SetTempo 80"}).empty());
}

} // namespace
