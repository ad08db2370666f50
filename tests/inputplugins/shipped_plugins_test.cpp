// The shipped input plug-ins as a user meets them: the start's scan enters their formats into
// the supported file-type table, and files, lists and archives added to the playlist become
// rows through them.
#include "engine/bass_engine.h"
#include "engine/media_type.h"
#include "engine/supported_file_types.h"
#include "playlist/playlist_adding.h"
#include "tests/inputplugins/archive_fixtures.h"
#include "tests/playlist/playlist_fixtures.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"
#include "tests/support/test_input_plugins.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

namespace {

class ShippedPlugins : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp ends the test before its body runs, so the scan below only happens
        // once both plug-ins have loaded.
        ASSERT_TRUE(plugins.Loaded());
        // The scan fills the global table MORVEX_AUDIOVIDEO_API_SupportedFileTypes, which Row
        // reads and TearDown clears.
        BASSAPI_ScanPlugins();
        // Hooks are reset so that hooks set by an earlier test do not change how files are added
        // here.
        PlaylistAddingHooks = {};
    }
    // The table is global and outlives the fixture; clearing it makes each test's scan start from
    // an empty table.
    void TearDown() override { ClearSupportedFileTypes(); }

    // Does a linear search that skips null entries and compares the extension exactly, with its
    // leading dot and case, returning the first match.
    const TSupportedFileTypeStructure* Row(const QString& extension) const
    {
        for (const auto& row : MORVEX_AUDIOVIDEO_API_SupportedFileTypes)
            if (row && row->Extension == extension)
                return row.get();
        // Returns nullptr for an absent extension, which is why callers assert non-null before
        // reading fields.
        return nullptr;
    }

    TempProgramFolder program;
    UiRecorder ui;
    // Loads the two plug-ins named "playlists" and "archives", which the expected library names
    // libvxinput_playlists.so and libvxinput_archives.so match.
    TestInputPlugins plugins{{"playlists", "archives"}, InputPluginSource::Shipped};
    PlaylistModel list;
};

} // namespace

TEST_F(ShippedPlugins, TheScanEntersEveryListAndArchiveExtension)
{
    // Each expected row pairs an extension with its media type, the library that registered it and
    // the description the plug-in gave.
    const struct {
        const char* extension;
        MORVEX_AUDIOVIDEO_API_MediaFileType type;
        const char* library;
        const char* description;
    } rows[] = {
        {".m3u", MORVEX_AUDIOVIDEO_API_mtvxInputPLAYLIST, "libvxinput_playlists.so", "M3U playlist (*.m3u)"},
        {".m3u8", MORVEX_AUDIOVIDEO_API_mtvxInputPLAYLIST, "libvxinput_playlists.so", "M3U playlist (UTF-8) (*.m3u8)"},
        {".pls", MORVEX_AUDIOVIDEO_API_mtvxInputPLAYLIST, "libvxinput_playlists.so", "PLS playlist (*.pls)"},
        {".zip", MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES, "libvxinput_archives.so", "ZIP archive (*.zip)"},
        {".7z", MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES, "libvxinput_archives.so", "7-Zip archive (*.7z)"},
        {".tar", MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES, "libvxinput_archives.so", "Tar archive (*.tar)"},
        {".gz", MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES, "libvxinput_archives.so", "Tar archive, gzip (*.gz)"},
        {".xz", MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES, "libvxinput_archives.so", "Tar archive, xz (*.xz)"},
        {".rar", MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES, "libvxinput_archives.so", "RAR archive (*.rar)"},
        {".vxs", MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES, "libvxinput_archives.so", "Compressed skin (*.vxs)"},
    };
    for (const auto& expected : rows) {
        // Puts the extension in any failure message, so a mismatch names the row that failed.
        SCOPED_TRACE(expected.extension);
        const TSupportedFileTypeStructure* row = Row(expected.extension);
        // ASSERT_NE leaves the test before a missing row is dereferenced; later extensions are not
        // checked after such a failure.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->MediaType, expected.type);
        EXPECT_EQ(row->Library, expected.library);
        EXPECT_EQ(row->Version, "1");
        EXPECT_EQ(row->Description, expected.description);
    }
    // The path ends in .mp3 but has an upper-case ".TAR.GZ" folder, and it is classed as
    // compressed. So the type is not chosen by the last extension alone, and case is ignored.
    EXPECT_EQ(GetMediaFileType("/music/Album.TAR.GZ/cd1/One.mp3"), MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES);
}

TEST_F(ShippedPlugins, AddedListsAndArchivesBecomeRows)
{
    // The trailing slash lets the file names below be joined by plain concatenation.
    const QString music = program.File("music/");
    QDir().mkpath(music);
    WriteAll(music + "song.mp3", "x");
    const QString album = music + "Album.7z";
    // The archive holds two playable members and a jpg, which the second add shows is left out.
    ASSERT_TRUE(WriteArchive(
        album, ArchiveKind::SevenZip,
        {ArchiveFile("cd1/Band - One.mp3", "1"), ArchiveFile("cover.jpg", "2"), ArchiveFile("cd1/two.ogg", "3")}));
    const QString m3u = music + "mix.m3u";
    // Only the first entry has an #EXTINF length (100 s). The archive member and song.mp3 are
    // written relative to the list, and the last entry is a URL.
    WriteAll(m3u, "#EXTINF:100,Band - One\nAlbum.7z/cd1/Band - One.mp3\nsong.mp3\nhttp://radio.example/live\n");

    // Adding the list alone replaces the playlist with the list's rows.
    list.Append(Item("old"));
    // The old row goes away. Relative entries come back as full paths under the list's folder, and
    // the archive member path is kept as album + "/cd1/…".
    ProccessAddedFiles(list, {m3u}, true);
    EXPECT_EQ(RowTexts(list),
              (QStringList{album + "/cd1/Band - One.mp3", music + "song.mp3", "http://radio.example/live"}));
    // The total is 100, the only length the list gives.
    EXPECT_EQ(list.TotalSeconds(), 100);

    // Added with other files, its rows are appended in its place; an archive gives its
    // playable members.
    ProccessAddedFiles(list, {album, m3u}, true);
    // mid(3) skips the three rows kept from the first add, so this add appends instead of
    // replacing. The archive gives its two playable members in stored order, and then the list's
    // three rows follow.
    EXPECT_EQ(RowTexts(list).mid(3),
              (QStringList{album + "/cd1/Band - One.mp3", album + "/cd1/two.ogg", album + "/cd1/Band - One.mp3",
                           music + "song.mp3", "http://radio.example/live"}));
    // Row 4 is cd1/two.ogg. Its name has no artist part, so the artist is "Unknown Artist" and the
    // title "Two" has its first letter raised.
    EXPECT_EQ(list.Item(4).ArtistName, "Unknown Artist");
    EXPECT_EQ(list.Item(4).TitleName, "Two");
    // Neither add showed a message.
    EXPECT_TRUE(ui->messages.empty());
}
