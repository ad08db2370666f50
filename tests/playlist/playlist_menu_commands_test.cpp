// What the playlist window's menus run, without the window: the two text windows, converting
// rows (a copy of the selection, one run at a time, archive members unpacked and removed), the
// file menu's row commands and the advanced playlist's per-row slider values.
#include "core/settings_store.h"
#include "engine/supported_file_types.h"
#include "library/library_from_playlist.h"
#include "library/library_store.h"
#include "playlist/playlist_conversion.h"
#include "playlist/playlist_menu_actions.h"
#include "playlist/playlist_operations.h"
#include "playlist/playlist_row_commands.h"
#include "playlist/playlist_song_values.h"
#include "playlist/playlist_state.h"
#include "playlist/playlist_text_windows.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_defaults.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_input_plugins.h"
#include "tests/support/zip_writer.h"

#include <QDir>
#include <gtest/gtest.h>

namespace morvex::test {
namespace {

TEST(PlaylistTextWindows, CountsAndTimeOrTheTagReadingNotice)
{
    // One row of expectations for MakePlaylistTextWindowTexts. `capacity` is the digit count that
    // the row count is zero-padded to.
    struct Case {
        bool reading;
        int rows;
        int64_t seconds;
        int capacity;
        const char* rowsText;
        const char* timeText;
    };
    // Rows are padded to capacity: 5 with 4 gives "0005", and capacity 0 pads nothing. 3725 s = 1
    // h 2 min 5 s → "01:02:05"; 360061 s = 100 h 1 min 1 s keeps all three hour digits. While tags
    // are being read, the prefixes are ignored and the notice is shown instead.
    const Case cases[] = {
        {false, 5, 3725, 4, "Rows 0005", "Time 01:02:05"},
        {false, 0, 0, 2, "Rows 00", "Time 00:00:00"},
        {false, 12345, 360061, 4, "Rows 12345", "Time 100:01:01"}, // nothing cut off
        {false, 7, 59, 0, "Rows 7", "Time 00:00:59"},
        {true, 5, 3725, 4, "Getting ", "Tag IDs..."},
    };
    for (const Case& c : cases) {
        const PlaylistTextWindowTexts texts = MakePlaylistTextWindowTexts(
            c.reading, c.rows, c.seconds, c.capacity, QStringLiteral("Rows "), QStringLiteral("Time "));
        EXPECT_EQ(texts.Rows, QString::fromLatin1(c.rowsText));
        EXPECT_EQ(texts.Time, QString::fromLatin1(c.timeText));
    }
}

// Every tag field is filled so that each conversion tag can be checked. The CD index is 4.
TPlayListBoxItem Row(const QString& path)
{
    TPlayListBoxItem item;
    item.FullPathAndFilename = path;
    item.TitleName = "Title";
    item.ArtistName = "Artist";
    item.AlbumName = "Album";
    item.TitleAlbumGenre = "Genre";
    item.TitleAlbumYear = "1999";
    item.TitleCDIndex = 4;
    return item;
}

class PlaylistConversion : public testing::Test {
protected:
    // Each test starts from default settings, output folder "/out", encoder 3 and the
    // output-folder option off.
    void SetUp() override
    {
        SetDefaultSettings();
        Options_RecordingOutputDir.Value = "/out";
        Options_LastUsedEncoder.Value = 3;
        Options_EncoderConvertUseOutputDir.Value = false;
        // The first row of the table is the CD tracks' own.
        if (MORVEX_AUDIOVIDEO_API_SupportedFileTypes.empty())
            AddSupportedFileType(".cda", MORVEX_AUDIOVIDEO_API_mtCDTrack, "", "", "CD tracks");
        // Registers .zip to the testzip input plugin that the `plugins` member loads, so archive
        // member rows can be unpacked.
        AddSupportedFileType(".zip", MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES, "libvxinput_testzip.so", "1",
                             "Zip archives (*.zip)");
    }
    // The options are globals, so they are reset to keep them from leaking into later tests.
    void TearDown() override { SetDefaultSettings(); }

    // Appends each path as a row and selects it at once.
    void AddSelected(const QStringList& paths)
    {
        for (const QString& path : paths) {
            list.Append(Row(path));
            list.SetSelected(list.Count() - 1, true);
        }
    }

    // Members are built in declaration order: the program folder first, then the message recorder,
    // the plugins and the list.
    TempProgramFolder folder;
    UiRecorder ui;
    TestInputPlugins plugins{{"testzip"}};
    PlaylistModel list;
};

TEST_F(PlaylistConversion, JobByKindOfRow)
{
    // A plain file is converted under its own name. The destination folder gains a trailing slash,
    // and UseDestFolder follows the setting.
    const PlaylistConversionJob file = MakeConversionJob(Row("/m/a.wav"));
    EXPECT_EQ(file.Source, "/m/a.wav");
    EXPECT_EQ(file.OutputName, "/m/a.wav");
    EXPECT_EQ(file.DestFolder, "/out/");
    EXPECT_FALSE(file.UseDestFolder); // the setting's
    EXPECT_FALSE(file.KeepSourceFolders);
    EXPECT_EQ(file.EncoderIndex, 3);
    EXPECT_EQ(file.SourceText, "Source File: /m/a.wav");
    EXPECT_EQ(file.DestDirText, "Dest Dir : /out/");
    EXPECT_EQ(file.Tags.Title, "Title");
    EXPECT_EQ(file.Tags.Artist, "Artist");
    EXPECT_EQ(file.Tags.Album, "Album");
    EXPECT_EQ(file.Tags.Genre, "Genre");
    EXPECT_EQ(file.Tags.Year, "1999");
    EXPECT_EQ(file.Tags.Track, "4"); // the tag's own number
    EXPECT_TRUE(file.Tags.Comment.isEmpty());

    // A CD track's output name is built from its tags with a two-digit track number. It always
    // uses the destination folder and keeps source folders.
    const PlaylistConversionJob track = MakeConversionJob(Row("/cdrom/Track05.cda"));
    EXPECT_EQ(track.Source, "/cdrom/Track05.cda");
    EXPECT_EQ(track.OutputName, "Artist - Album\\05 - Artist - Title");
    EXPECT_TRUE(track.UseDestFolder);
    EXPECT_TRUE(track.KeepSourceFolders);
    EXPECT_EQ(track.SourceText, "Source file: /cdrom/Track05.cda");
    // "Track05" yields 5 even though the row's index is 4.
    EXPECT_EQ(track.Tags.Track, "5"); // from its name, whatever the row's number holds
    TPlayListBoxItem looked = Row("/cdrom/Track05.cda");
    looked.TitleCDIndex = 5; // as the CD lookup numbers its rows
    EXPECT_EQ(MakeConversionJob(looked).Tags.Track, "5");

    // An archive member converts from its unpacked copy, the second argument, which becomes both
    // the source and the output name.
    const PlaylistConversionJob member = MakeConversionJob(Row("/m/x.zip/d/b.wav"), "/tmp/info/b.wav");
    EXPECT_EQ(member.Source, "/tmp/info/b.wav");
    EXPECT_EQ(member.OutputName, "/tmp/info/b.wav");
    EXPECT_TRUE(member.UseDestFolder);
    EXPECT_FALSE(member.KeepSourceFolders);
    EXPECT_EQ(member.SourceText, "Source file: /tmp/info/b.wav");
    EXPECT_EQ(member.Tags.Track, "4");

    TPlayListBoxItem untracked = Row("/m/c.wav");
    untracked.TitleCDIndex = 0; // no track number in its tags
    // An index of 0 gives an empty track tag, not "0".
    EXPECT_EQ(MakeConversionJob(untracked).Tags.Track, "");
}

TEST_F(PlaylistConversion, WorksOnTheRowsSelectedAtTheStartOneRunAtATime)
{
    AddSelected({"/m/a.wav", "/m/b.wav"});
    list.Append(Row("/m/unselected.wav"));
    AddSelected({"/m/c.wav"});
    QStringList converted;
    bool runningInside = false;
    ConvertSelectedPlaylistRows(list, [&](const PlaylistConversionJob& job) {
        converted << job.Source;
        runningInside = PlaylistConversionRunning();
        // The rows are a, b, unselected, c. Remove(2) drops "unselected", the list is reversed and
        // a late row is selected. Yet c is still converted, because the rows were taken when the
        // run began.
        if (converted.size() == 2) {
            // Half way the user removes a row, sorts, adds one and asks for a second run.
            list.Remove(2);
            ReversePlaylist(list);
            AddSelected({"/m/late.wav"});
            // This second run starts while the first is still running. It converts nothing and
            // shows no message, as the expectations below confirm.
            ConvertSelectedPlaylistRows(list, [&](const PlaylistConversionJob& second) { converted << second.Source; });
        }
    });
    EXPECT_EQ(converted, (QStringList{"/m/a.wav", "/m/b.wav", "/m/c.wav"}));
    EXPECT_TRUE(runningInside);
    EXPECT_FALSE(PlaylistConversionRunning());
    EXPECT_TRUE(ui->messages.empty());

    // A run after the first one ended converts again.
    list.SetAllSelected(false);
    list.SetSelected(0, true);
    converted.clear();
    ConvertSelectedPlaylistRows(list, [&](const PlaylistConversionJob& job) { converted << job.Source; });
    EXPECT_EQ(converted.size(), 1);
}

TEST_F(PlaylistConversion, NothingSelectedAsksForARow)
{
    list.Append(Row("/m/a.wav"));
    int calls = 0;
    ConvertSelectedPlaylistRows(list, [&](const PlaylistConversionJob&) { ++calls; });
    EXPECT_EQ(calls, 0);
    // With no selected row, no job runs and this message is shown.
    EXPECT_EQ(ui->MessageTexts(), QStringList{"Please Select a CD Track"});
}

TEST_F(PlaylistConversion, ArchiveMemberIsUnpackedForItsConversionAndRemovedAfter)
{
    ASSERT_TRUE(plugins.Loaded());
    const QString archive = folder.File("music.zip");
    ASSERT_TRUE(WriteZip(archive, {ZipFile("album/song.wav", "audio")}));
    // Archive member rows are the archive path followed by the member path. The ".." row names no
    // file.
    AddSelected({archive + "/album/song.wav", archive + "/album/.."});
    const QString unpacked = folder.File("tempunzipped/info/song.wav");
    QStringList converted;
    ConvertSelectedPlaylistRows(list, [&](const PlaylistConversionJob& job) {
        converted << job.Source;
        // The unpacked copy exists while its conversion runs.
        EXPECT_TRUE(QFile::exists(job.Source));
    });
    EXPECT_EQ(converted, QStringList{unpacked}); // ".." names no file: not unpacked, not converted
    // After the conversion the copy is gone, and the unpack folder is empty.
    EXPECT_TRUE(QDir(folder.File("tempunzipped/info")).isEmpty());
}

TEST(PlaylistRowCommands, ContainingFolderOnlyForAnExistingLocalFolder)
{
    TempProgramFolder folder;
    UiRecorder ui;
    PlaylistModel list;
    for (const QString& path :
         {folder.File("a.wav"), QStringLiteral("http://radio.example/live"), QStringLiteral("/no/such/folder/b.wav")})
        list.Append(Row(path));
    OpenPlaylistRowFolder(list, 0);
    OpenPlaylistRowFolder(list, 1);
    OpenPlaylistRowFolder(list, 2);
    // An index past the last row opens nothing and shows no message.
    OpenPlaylistRowFolder(list, 3); // no row
    // Only the local file's folder is opened, passed as a cleaned path with no trailing slash.
    EXPECT_EQ(ui->openedPaths, std::vector<QString>{QDir::cleanPath(folder.File(""))});
    EXPECT_EQ(ui->MessageTexts(), (QStringList{"An internet address has no folder to open.",
                                               "The folder /no/such/folder does not exist."}));
}

TEST(PlaylistRowCommands, FileInformationRefreshesTheRowWhereverItMoved)
{
    PlaylistModel list;
    list.Append(Row("/m/a.wav"));
    list.Append(Row("/m/b.wav"));
    const PlaylistMenuActionsRecord saved = PlaylistMenuActions;
    QString asked;
    PlaylistMenuActions.ShowFileInfo = [&](const QString& file, TPlayListBoxItem* record, bool online, bool fromLibrary,
                                           const QString& discId) {
        asked = file;
        EXPECT_TRUE(online);
        EXPECT_FALSE(fromLibrary);
        EXPECT_TRUE(discId.isEmpty());
        // The list is reversed while the dialog is open, which moves b from row 1 to row 0.
        ReversePlaylist(list); // the list changes under the dialog
        record->TitleName = "New title";
        return true;
    };
    ShowPlaylistRowFileInfo(list, 1, true);
    EXPECT_EQ(asked, "/m/b.wav");
    // The result is written to b's new row 0, and a, now at row 1, keeps its title.
    EXPECT_EQ(list.Item(0).TitleName, "New title");
    EXPECT_EQ(list.Item(1).TitleName, "Title");

    // Refreshed after its row was removed: nothing is written.
    PlaylistMenuActions.ShowFileInfo = [&](const QString&, TPlayListBoxItem* record, bool, bool, const QString&) {
        // The row being shown is removed during the dialog, so the result has nowhere to go.
        list.Remove(0);
        record->TitleName = "Lost";
        return true;
    };
    ShowPlaylistRowFileInfo(list, 0, false);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(0).TitleName, "Title");
    // PlaylistMenuActions is global, so the original callbacks are restored for the other tests.
    PlaylistMenuActions = saved;
}

TEST(PlaylistRowCommands, SelectedRowsToTheLibraryAndAddressesToTheFavourites)
{
    TempProgramFolder folder;
    UiRecorder ui;
    SetDefaultSettings();
    PlaylistModel list;
    for (const char* path : {"/m/a.wav", "http://radio.example/live", "/m/c.wav"})
        list.Append(Row(QString::fromLatin1(path)));
    list.SetSelected(1, true);
    list.SetSelected(2, true);

    LibraryModel& library = LibraryForAdding();
    const int before = library.Count();
    AddSelectedPlaylistRowsToLibrary(list);
    // Both selected rows go in, the address included. The later one lands at before + 1 with its
    // tags copied.
    ASSERT_EQ(library.Count(), before + 2);
    EXPECT_EQ(library.Item(before + 1).FullPathAndFilename, "/m/c.wav");
    EXPECT_EQ(library.Item(before + 1).TitleName, "Title");
    CloseLibrary();

    const PlaylistMenuActionsRecord saved = PlaylistMenuActions;
    int shown = 0;
    QStringList favourites;
    PlaylistMenuActions.ShowAddURLDialog = [&] { ++shown; };
    PlaylistMenuActions.AddURLToFavourites = [&](const QString& address, const QString& description) {
        favourites << address + " | " + description;
    };
    // Of the selected rows, only the address goes to the favourites, with the artist as its
    // description. The dialog is shown once.
    AddSelectedURLsToFavourites(list);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(favourites, QStringList{"http://radio.example/live | Artist"});
    PlaylistMenuActions = saved;
}

TEST(PlaylistSongValues, SliderValueGoesIntoThePlayingRowInAdvancedModeOnly)
{
    SetDefaultSettings();
    PlaylistModel& list = PlayListBox();
    ClearPlaylist(list);
    for (const char* path : {"/m/a.wav", "/m/b.wav", "/m/c.wav"})
        list.Append(Row(QString::fromLatin1(path)));
    // Row 2 is the playing row that the slider values go into.
    CurrentPlaylistIndex = 2;
    struct Case {
        int control;
        // Either a pointer to the row's value field or, when band is 0 to 9, an equalizer band
        // index.
        int32_t TPlayListBoxItem::*field;
        int band; // -1: the field
    };
    const Case cases[] = {
        {DeckForm_PitchImage, &TPlayListBoxItem::PitchValue, -1},
        {EqualizerForm_EQTempoImage, &TPlayListBoxItem::TempoValue, -1},
        {EqualizerForm_EQSampleRateImage, &TPlayListBoxItem::SampleRateValue, -1},
        {EqualizerForm_EQPreAmpImage, &TPlayListBoxItem::PreAmpValue, -1},
        {EqualizerForm_EQBand1Image, nullptr, 0},
        {EqualizerForm_EQBand2Image, nullptr, 1},
        {EqualizerForm_EQBand10Image, nullptr, 9},
    };
    int value = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Each control gets a new value (11, 12, …), so a value left over from an earlier case
        // cannot pass.
        SetControlValue(c.control, ++value);
        Options_PlaylistAdvancedMode.Value = false;
        AdvancedPlaylist_SetValueToCurrentPlayListBoxItemFromPlayer(c.control);
        // Reads the field or band that this case targets from the playing row.
        const auto stored = [&] {
            const TPlayListBoxItem& item = list.Item(2);
            return c.band < 0 ? item.*c.field : item.EQBandValues[size_t(c.band)];
        };
        // Outside advanced mode the row keeps its default of 0.
        EXPECT_EQ(stored(), 0);
        Options_PlaylistAdvancedMode.Value = true;
        AdvancedPlaylist_SetValueToCurrentPlayListBoxItemFromPlayer(c.control);
        EXPECT_EQ(stored(), value);
    }
    // Controls between the bands and the volume are no song values.
    const TPlayListBoxItem before = list.Item(2);
    // Advanced mode is still on here, yet these controls change nothing in the row.
    for (int control : {int(DeckForm_VolumeImage), EqualizerForm_EQBand1Image + 1})
        AdvancedPlaylist_SetValueToCurrentPlayListBoxItemFromPlayer(control);
    EXPECT_EQ(list.Item(2), before);
    // Rows that are not playing are never written.
    EXPECT_EQ(list.Item(1).TempoValue, 0);
    // The playlist and settings are global, so both are reset for other tests.
    ClearPlaylist(list);
    SetDefaultSettings();
}

} // namespace
} // namespace morvex::test
