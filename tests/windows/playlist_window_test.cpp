// The playlist window on the running program with the fake engine: its three menus (captions in
// order and what each entry runs), the panel buttons that open them, the keys, the right-button
// drag and right click on the list, the two text windows, the advanced playlist's per-row
// slider values through the play routine (their row follows its song through reordering, their
// knobs move at once), the row Play starts after a Stop and after a restart, the row the file
// menu acts on after a search, where the MISC panel's menus open and the scroll slider following
// the list.
#include "library/database_form.h"
#include "library/library_store.h"
#include "playlist/playlist_editor_form.h"
#include "playlist/playlist_find_dialog_form.h"
#include "playlist/playlist_menu_actions.h"
#include "playlist/playlist_operations.h"
#include "playlist/playlist_state.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_defaults.h"
#include "skin/skin_geometry.h"
#include "skin/skin_painter.h"
#include "skin/skin_parameters.h"
#include "skin/skin_slider_values.h"
#include "skin/skin_window_operations.h"
#include "tests/windows/deck_form_fixture.h"
#include "tests/windows/running_program.h"
#include "windows/click_procedures.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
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
            item.FullPathAndFilename = program.folder.File(name + ".wav");
            item.TitleName = name;
            item.ArtistName = "Artist " + name;
            item.FilePlaybackLength = 60;
            AddPlaylistItem(PlayListBox(), item);
        }
        for (int row : selected)
            PlayListBox().SetSelected(row, true);
    }
    QStringList Titles() const
    {
        QStringList titles;
        for (int row = 0; row < PlayListBox().Count(); ++row)
            titles << PlayListBox().Item(row).TitleName;
        return titles;
    }
    QAction* Entry(QMenu* menu, const char* name) { return menu->findChild<QAction*>(QLatin1String(name)); }
    // The middle of a row on the list, scrolled into view first.
    QPoint RowPoint(int row)
    {
        PlaylistView& list = form->ListView();
        list.EnsureVisible(row);
        const int h = list.RowHeight();
        return QPoint(10, (row - PlayListBox().TopIndex()) * h + h / 2);
    }
    // The files the engine was asked to open since the log was last cleared.
    std::vector<QString> Opened() const { return program.fake->CallsStartingWith({"OpenFile"}); }
    QString OpenCall(const QString& name) const { return "OpenFile " + program.folder.File(name + ".wav"); }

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
         {"Show Artist and Title", "Show Full File Names", "Show Only File Names", "-", "Show Counter", "Hide Counter",
          "-", "Search Playlist"}},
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
        EXPECT_EQ(PlayListBox().Count(), 3);
    }

    struct Display {
        const char* entry;
        int drawMethod;
        bool counter;
    };
    const Display displays[] = {
        {"ShowFullPathAndFileName", doFullPathAndFileName, true},
        {"ShowOnlyFileName", doOnlyFileName, true},
        {"HideCounter", doOnlyFileName, false},
        {"ShowSongNameAndArtist", doSongNameAndArtist, false},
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
    EXPECT_EQ(program.ui->openedPaths, std::vector<QString>{QDir::cleanPath(program.folder.File(""))});

    ASSERT_NE(MORVEX_DatabaseForm, nullptr);
    CloseWindowThroughToggle(MORVEX_DatabaseForm, DeckForm_DBButton);
    ASSERT_FALSE(MORVEX_DatabaseForm->isVisible());
    Entry(file, "AddToLibraryOfSongs1")->trigger();
    EXPECT_TRUE(MORVEX_DatabaseForm->isVisible());
    EXPECT_TRUE(IsControlChecked(DeckForm_DBButton));
    EXPECT_EQ(TheLibrary().Count(), 2);

    Entry(file, "CropSelected1")->trigger();
    EXPECT_EQ(Titles(), (QStringList{"b", "c"}));
    PlayListBox().SetSelected(1, false);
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
    PlaylistView& list = form->ListView();
    const int h = list.RowHeight();
    const auto rowPoint = [&](int row) { return QPoint(10, (row - PlayListBox().TopIndex()) * h + h / 2); };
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
    PlaylistView& list = form->ListView();
    program.fake->calls.clear();
    Key(&list, Qt::Key_Return); // plays the first selected row
    EXPECT_EQ(program.fake->CallsStartingWith({"OpenFile"}),
              std::vector<QString>{"OpenFile " + program.folder.File("b.wav")});
    Key(&list, Qt::Key_Escape);
    Key(&list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(PlayListBox().SelectedCount(), 3);
    PlayListBox().SetSelected(0, false);
    Key(&list, Qt::Key_Delete);
    EXPECT_EQ(Titles(), QStringList{"a"});
}

TEST_F(PlaylistWindowTest, TextWindowsShowCountAndTimeOrTheTagReading)
{
    AddRows({"1", "2", "3", "4", "5"});
    PlayListBox().ReplaceItem(4, [] {
        TPlayListBoxItem item = PlayListBox().Item(4);
        item.FilePlaybackLength = 3725 - 4 * 60;
        return item;
    }());
    const int capacity = GetTextWindowMaxChars(PlayListEditorForm_PLTextWindow1);
    form->Timer1Timer();
    EXPECT_EQ(GetControlText(PlayListEditorForm_PLTextWindow1),
              SkinParameters.PlayListEditorForm_PLTextWindowString1
                  + QStringLiteral("5").rightJustified(capacity, QLatin1Char('0')));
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
        PlayListBox().SetSelected(row, true);
        RunControlClickProcedure(DeckForm_PlayButton);
        ASSERT_EQ(CurrentPlaylistIndex, row);
    };
    play(2);
    SetControlValueAndExecute(EqualizerForm_EQTempoImage, 0, 100, 80);
    EXPECT_EQ(PlayListBox().Item(2).TempoValue, 80);
    EXPECT_EQ(PlayListBox().Item(0).TempoValue, 0);

    play(0);
    EXPECT_EQ(GetControlValue(EqualizerForm_EQTempoImage), 0);
    program.fake->calls.clear();
    play(2);
    EXPECT_EQ(GetControlValue(EqualizerForm_EQTempoImage), 80);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_TempoValue, 80);
    EXPECT_FALSE(program.fake->CallsStartingWith({"SetTempo 80"}).empty());
}

void LeftButton(QWidget* w, QEvent::Type type, QPoint pos)
{
    QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void LeftClick(QWidget* w, QPoint pos)
{
    LeftButton(w, QEvent::MouseButtonPress, pos);
    LeftButton(w, QEvent::MouseButtonRelease, pos);
}

void DoubleClick(QWidget* w, QPoint pos)
{
    LeftClick(w, pos);
    LeftButton(w, QEvent::MouseButtonDblClick, pos);
    LeftButton(w, QEvent::MouseButtonRelease, pos);
}

QStringList Numbered(int count)
{
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << QString::number(n);
    return names;
}

// Double-click row 8, Next twice (row 10 plays), Stop, Play: the song just stopped plays again,
// and it is the row the keys and the file menu work on.
TEST_F(PlaylistWindowTest, PlayAfterStopReplaysTheSongJustStopped)
{
    AddRows(Numbered(12));
    PlaylistView& list = form->ListView();
    DoubleClick(&list, RowPoint(7));
    EXPECT_EQ(CurrentPlaylistIndex, 7);
    ClickSkinControl(DeckForm_ForwardButton, DeckForm);
    ClickSkinControl(DeckForm_ForwardButton, DeckForm);
    ASSERT_EQ(CurrentPlaylistIndex, 9);
    ClickSkinControl(DeckForm_StopButton, DeckForm);
    program.fake->calls.clear();
    ClickSkinControl(DeckForm_PlayButton, DeckForm);
    EXPECT_EQ(Opened(), std::vector<QString>{OpenCall("10")});
    EXPECT_EQ(CurrentPlaylistIndex, 9);
    EXPECT_EQ(list.ItemIndex(), 9);
    EXPECT_EQ(PlayListBox().SelectedCount(), 1);

    // A row the user picks afterwards still wins: Enter plays the row clicked.
    LeftClick(&list, RowPoint(2));
    program.fake->calls.clear();
    Key(&list, Qt::Key_Return);
    EXPECT_EQ(Opened(), std::vector<QString>{OpenCall("3")});
}

// The search selects the match; the file menu, the INFO button and Enter all act on it, not on
// the row clicked before.
TEST_F(PlaylistWindowTest, TheFoundRowIsTheRowEveryCommandActsOn)
{
    AddRows({"alpha", "beta", "gamma"});
    ASSERT_TRUE(QDir().mkpath(program.folder.File("elsewhere")));
    PlayListBox().ReplaceItem(2, [&] {
        TPlayListBoxItem item = PlayListBox().Item(2);
        item.FullPathAndFilename = program.folder.File("elsewhere/gamma.wav");
        return item;
    }());
    QStringList asked;
    PlaylistMenuActions.ShowFileInfo = [&](const QString& file, TPlayListBoxItem*, bool, bool, const QString&) {
        asked << QFileInfo(file).fileName();
        return false;
    };
    PlaylistView& list = form->ListView();
    LeftClick(&list, RowPoint(0));

    ASSERT_NE(PlaylistFindDialogForm, nullptr);
    PlaylistFindDialogForm->show();
    PlaylistFindDialogForm->ComboBoxWithMemory->setEditText("gamma");
    PlaylistFindDialogForm->ExecuteButtonClick();
    PlaylistFindDialogForm->hide();
    ASSERT_EQ(PlayListBox().FirstSelected(), 2);

    Entry(form->ClickFilePopupMenu, "FileInformation")->trigger();
    RunControlClickProcedure(PlayListEditorForm_PLFileInfoButton);
    EXPECT_EQ(asked, (QStringList{"gamma.wav", "gamma.wav"}));
    Entry(form->ClickFilePopupMenu, "OpenContainingFolder1")->trigger();
    EXPECT_EQ(program.ui->openedPaths, std::vector<QString>{QDir::cleanPath(program.folder.File("elsewhere"))});
    program.fake->calls.clear();
    Key(&list, Qt::Key_Return);
    EXPECT_EQ(Opened(), std::vector<QString>{"OpenFile " + program.folder.File("elsewhere/gamma.wav")});
}

// In advanced mode the row that takes a slider's value is the song playing, wherever a sort,
// a shuffle or a reverse put it; the current-song marker goes with it.
TEST_F(PlaylistWindowTest, SlidersKeepWritingIntoThePlayingSongAfterReordering)
{
    Options_PlaylistAdvancedMode.Value = true;
    AddRows({"c", "a", "d", "b"});
    PlayListBox().SetSelected(0, true);
    RunControlClickProcedure(DeckForm_PlayButton);
    ASSERT_EQ(CurrentPlaylistIndex, 0);
    int tempo = 60;
    for (const char* entry : {"SortBySongName", "ReverseList", "RandomizeList"}) {
        SCOPED_TRACE(entry);
        Entry(form->SortPlaylistBoxPopupMenu, entry)->trigger();
        ASSERT_TRUE(PlayListBox().ValidRow(CurrentPlaylistIndex));
        EXPECT_EQ(PlayListBox().Item(CurrentPlaylistIndex).TitleName, "c");
        SetControlValueAndExecute(EqualizerForm_EQTempoImage, 0, 100, ++tempo);
        for (int row = 0; row < PlayListBox().Count(); ++row) {
            const TPlayListBoxItem& item = PlayListBox().Item(row);
            EXPECT_EQ(item.TempoValue, item.TitleName == "c" ? tempo : 0) << item.TitleName.toStdString();
        }
    }
}

// Starting a row in advanced mode moves the equalizer window's knobs on screen at once.
TEST_F(PlaylistWindowTest, ASongsOwnValuesRepaintTheKnobsTheyMove)
{
    Options_PlaylistAdvancedMode.Value = true;
    AddRows({"a"});
    std::vector<int> repainted;
    const auto saved = SkinRepaintCallbacks().invalidateControlArea;
    SkinRepaintCallbacks().invalidateControlArea = [&](int id) { repainted.push_back(id); };
    PlayListBox().SetSelected(0, true);
    RunControlClickProcedure(DeckForm_PlayButton);
    SkinRepaintCallbacks().invalidateControlArea = saved;
    for (const int slider :
         {int(EqualizerForm_EQTempoImage), int(EqualizerForm_EQSampleRateImage), int(EqualizerForm_EQPreAmpImage),
          int(EqualizerForm_EQBand1Image), int(EqualizerForm_EQBand1Image) + 18})
        EXPECT_NE(std::find(repainted.begin(), repainted.end(), slider), repainted.end()) << slider;
}

// The MISC panel's Sort and display buttons open their menus where the buttons are, over the
// playlist window's bottom, wherever the window stands.
TEST_F(PlaylistWindowTest, MiscPanelMenusOpenAtTheirButtons)
{
    form->move(150, 250);
    struct Case {
        int button;
        QMenu* menu;
    } cases[] = {{PlayListEditorForm_PLSortListButton, form->SortPlaylistBoxPopupMenu},
                 {PlayListEditorForm_PLMiscOptionsButton, form->DisplayMethodPopupMenu}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ClickSkinControl(PlayListEditorForm_PLMenu4Buttons, form);
        ASSERT_TRUE(form->PanelForButtons->isVisible());
        ClickSkinControlInPanel(c.button, form->PanelForButtonsPaintBox);
        ASSERT_TRUE(c.menu->isVisible());
        const QRect window = form->frameGeometry();
        EXPECT_TRUE(window.contains(c.menu->pos())) << c.menu->pos().x() << "," << c.menu->pos().y();
        // Not only somewhere on the window: on the panel button.
        EXPECT_TRUE(
            QRect(form->PanelForButtons->mapToGlobal(QPoint()), form->PanelForButtons->size()).contains(c.menu->pos()));
        c.menu->hide();
    }
}

// The skin's scroll slider shows where the list is, also when the list moved by itself: the
// play routine brought row 1 into view, or rows went and the whole list shows.
TEST_F(PlaylistWindowTest, ScrollSliderFollowsTheListWhateverMovedIt)
{
    Options_RepeatButtonState.Value = true;
    AddRows(Numbered(40));
    PlaylistView& list = form->ListView();
    const auto slider = [] { return GetControlValue(PlayListEditorForm_PLScrollImage); };
    PlayListBox().SetSelected(39, true);
    RunControlClickProcedure(DeckForm_PlayButton);
    ASSERT_GT(PlayListBox().TopIndex(), 0);
    EXPECT_EQ(slider(), 0);
    ClickSkinControl(DeckForm_ForwardButton, DeckForm); // wraps to row 1
    ASSERT_EQ(CurrentPlaylistIndex, 0);
    EXPECT_EQ(PlayListBox().TopIndex(), 0);
    EXPECT_EQ(slider(), 100);

    Key(&list, Qt::Key_End);
    EXPECT_EQ(slider(), 0);
    SelectAllPlaylistItems(PlayListBox());
    for (int row = 0; row < 3; ++row)
        PlayListBox().SetSelected(row, false);
    Key(&list, Qt::Key_Delete); // three rows left, all on the first page
    ASSERT_EQ(PlayListBox().Count(), 3);
    EXPECT_EQ(slider(), 100);
}

// The row count and the total time read side by side on one line under the list, each whole in
// its window in the font the window writes them in.
TEST_F(PlaylistWindowTest, CountAndTimeFitOnOneLine)
{
    AddRows(Numbered(4));
    form->Timer1Timer();
    const SkinRect rows = ControlWindowRect(LiveSkinLayout(), PlayListEditorForm_PLTextWindow1);
    const SkinRect time = ControlWindowRect(LiveSkinLayout(), PlayListEditorForm_PLTextWindow2);
    EXPECT_EQ(rows.y, time.y);
    EXPECT_GE(time.x, rows.x + rows.width);
    const QFontMetrics metrics(form->font());
    EXPECT_LE(metrics.height(), rows.height);
    EXPECT_LE(metrics.height(), time.height);
    EXPECT_LE(metrics.horizontalAdvance(GetControlText(PlayListEditorForm_PLTextWindow1)), rows.width);
    EXPECT_LE(metrics.horizontalAdvance(GetControlText(PlayListEditorForm_PLTextWindow2)), time.width);
    EXPECT_EQ(GetControlText(PlayListEditorForm_PLTextWindow2), "/00:04:00");
    EXPECT_LE(time.x + time.width, form->width());
    EXPECT_LE(time.y + time.height, form->height());
}

// A player closed while row 8 played starts again with row 8 drawn as current, and Play with
// nothing clicked starts that row, not the first.
TEST(PlaylistRestart, PlayStartsTheRowDrawnAsCurrent)
{
    test::TempProgramFolder folder;
    test::UiRecorder ui;
    const auto start = [] {
        InitialiseProgramModules();
        ClearAudioAPIRegistry();
        auto fake = std::make_unique<test::FakeAudioEngine>();
        StartProgram({});
        DeckForm->show();
        RegisterSkinActions();
        return fake;
    };
    const auto close = [] {
        DeckForm->close();
        FinishProgram();
    };
    auto fake = start();
    for (int n = 1; n <= 12; ++n) {
        TPlayListBoxItem item;
        item.FullPathAndFilename = folder.File(QString::number(n) + ".wav");
        AddPlaylistItem(PlayListBox(), item);
    }
    PlayListBox().SetSelected(7, true);
    RunControlClickProcedure(DeckForm_PlayButton);
    ASSERT_EQ(CurrentPlaylistIndex, 7);
    close();
    fake.reset();

    fake = start();
    ASSERT_EQ(PlayListBox().Count(), 12);
    ASSERT_EQ(CurrentPlaylistIndex, 7);
    fake->calls.clear();
    RunControlClickProcedure(DeckForm_PlayButton);
    EXPECT_EQ(fake->CallsStartingWith({"OpenFile"}), std::vector<QString>{"OpenFile " + folder.File("8.wav")});
    close();
}

} // namespace
