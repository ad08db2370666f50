// Adding to the playlist: archives expanded through the test zip plug-in, playlists and
// addresses loaded in place, display titles of new rows, the folder scan grouped by file type,
// compressed skins installed and loaded instead of added, the archive-path rule and the Add
// dialogs with their remembered folders.
#include "playlist/playlist_adding.h"

#include "core/settings_records.h"
#include "engine/media_type.h"
#include "engine/supported_file_types.h"
#include "tests/playlist/fake_playlist_plugin.h"
#include "tests/playlist/playlist_fixtures.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"
#include "tests/support/test_input_plugins.h"
#include "tests/support/zip_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

namespace {

class PlaylistAddingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterBuiltInStreamTypes();
        AddSupportedFileType(".zip", MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES, "libvxinput_testzip.so", "1",
                             "Zip archive (*.zip)");
        AddSupportedFileType(".m3u", MORVEX_AUDIOVIDEO_API_mtvxInputPLAYLIST, "x", "1", "Lists (*.m3u)");
        PlaylistAddingHooks = {};
        Options_SongsDir.Value.clear();
        Options_PlaylistAddSubDirectories.Value = true;
        LastAddDirFolder.clear();
    }
    void TearDown() override
    {
        ClearSupportedFileTypes();
        PlaylistAddingHooks = {};
        Options_SkinToBeLoaded.Value = Options_SkinToBeLoaded.Default;
        Options_SongsDir.Value.clear();
    }

    // An empty file, with the folders it needs.
    QString Touch(const QString& relative)
    {
        const QString path = folder.File(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        WriteAll(path, "x");
        return path;
    }

    TempProgramFolder folder;
    UiRecorder ui;
    PlaylistModel list;
};

TEST_F(PlaylistAddingTest, ArchivesExpandToTheirPlayableMembersAndRowsGetDisplayTitles)
{
    TestInputPlugins plugins({"testzip"});
    ASSERT_TRUE(plugins.Loaded());
    const QString zip = folder.File("album.zip");
    ASSERT_TRUE(WriteZip(zip, {ZipFile("The Band - One.mp3", "a"), ZipFile("notes.txt", "b"), ZipFile("two.ogg", "c"),
                               ZipFolder("cd2/"), ZipFile("cd2/three.wav", "d")}));
    const QString plain = Touch("Some Artist - Some Song.mp3");

    ProccessAddedFiles(list, {zip, folder.File("cover.jpg"), plain, "/music/-.mp3"}, true);

    EXPECT_EQ(RowTexts(list), (QStringList{zip + "/The Band - One.mp3", zip + "/two.ogg", zip + "/cd2/three.wav", plain,
                                           "/music/-.mp3"}));
    struct {
        int row;
        const char* artist;
        const char* title;
    } titles[] = {
        {0, "The Band", "One"},
        {1, "Unknown Artist", "Two"},
        {3, "Some Artist", "Some Song"},
        {4, "Unknown Artist", "Untitled"},
    };
    for (const auto& t : titles) {
        EXPECT_EQ(list.Item(t.row).ArtistName, t.artist) << t.row;
        EXPECT_EQ(list.Item(t.row).TitleName, t.title) << t.row;
    }
    const TPlayListBoxItem& fresh = list.Item(3);
    EXPECT_FALSE(fresh.TagsRead);
    EXPECT_EQ(fresh.FilePlaybackLength, 0);
    EXPECT_TRUE(fresh.AlbumName.isEmpty());
    EXPECT_EQ(fresh.PitchValue, 50);
    EXPECT_EQ(fresh.PreAmpValue, 50);
    EXPECT_EQ(fresh.EQBandValues[9], 50);
    EXPECT_EQ(list.TotalSeconds(), 0);

    // A member path given as it is (from a playlist, the library) stays one row.
    ProccessAddedFiles(list, {zip + "/two.ogg"}, true);
    EXPECT_EQ(list.Text(5), zip + "/two.ogg");
}

TEST_F(PlaylistAddingTest, ArchivesThatCannotBeListedAreReported)
{
    TestInputPlugins plugins({"testzip"});
    ASSERT_TRUE(plugins.Loaded());
    const QString whole = folder.File("whole.zip");
    ASSERT_TRUE(WriteZip(whole, {ZipFile("a.mp3", QByteArray(4096, 'a')), ZipFile("b.mp3", QByteArray(4096, 'b'))}));
    const QString cut = folder.File("cut.zip");
    WriteAll(cut, ReadAll(whole).left(100));
    const QString text = folder.File("text.zip");
    WriteAll(text, "not an archive");

    ProccessAddedFiles(list, {cut, text, folder.File("missing.zip"), whole}, true);

    EXPECT_EQ(RowTexts(list), (QStringList{whole + "/a.mp3", whole + "/b.mp3"}));
    // A missing archive is no damaged one: it goes as silently as any missing file.
    EXPECT_EQ(ui->MessageTexts(), (QStringList{"The archive " + cut + " is damaged or encrypted.",
                                               "The archive " + text + " is damaged or encrypted."}));
}

TEST_F(PlaylistAddingTest, PlaylistsAndAddressesAreLoadedInPlace)
{
    FakePlaylistPlugin plugin(".M3U");
    WriteAll(folder.File("stations.m3u"), "http://radio.example/one\nhttp://radio.example/two\n");
    const QString song = Touch("song.mp3");
    list.Append(Item("old", 7));

    // The only name: the playlist replaces the list.
    ProccessAddedFiles(list, {folder.File("stations.m3u")}, true);
    EXPECT_EQ(RowTexts(list), (QStringList{"http://radio.example/one", "http://radio.example/two"}));
    EXPECT_EQ(list.TotalSeconds(), 0);

    // With other names: appended, in place of the playlist's own row.
    ProccessAddedFiles(list, {song, folder.File("stations.m3u")}, true);
    EXPECT_EQ(RowTexts(list), (QStringList{"http://radio.example/one", "http://radio.example/two", song,
                                           "http://radio.example/one", "http://radio.example/two"}));

    // An address that no playlist reader claims is a row of its own; something that is not an
    // address adds nothing.
    list.Clear();
    AddURLToPlayList(list, "http://radio.example/live");
    AddURLToPlayList(list, "radio.example/live");
    EXPECT_EQ(RowTexts(list), QStringList{"http://radio.example/live"});
}

TEST_F(PlaylistAddingTest, FolderScanIsGroupedByFileTypeInTableOrder)
{
    const QString root = folder.File("music");
    const QStringList top = {Touch("music/b.wav"), Touch("music/a.mp3"), Touch("music/c.ogg")};
    Touch("music/sub/d.mp3");
    Touch("music/sub/deeper/e.wav");
    Touch("music/readme.txt");
    Touch("music/sub/cover.jpg");
    Touch("music/A.CDA");                                        // the CD row is never scanned for
    ASSERT_EQ(QFile::link(root + "/sub", root + "/loop"), true); // a folder reached twice
    ASSERT_EQ(QFile::link(root + "/a.mp3", root + "/alias.mp3"), true);

    // The type of each listed file, and each group in table order: mp3, ogg, wav.
    auto types = [](const QStringList& files) {
        QStringList seen;
        for (const QString& file : files) {
            const QString ext = QFileInfo(file).suffix();
            if (seen.isEmpty() || seen.last() != ext)
                seen << ext;
        }
        return seen;
    };
    auto names = [](const QStringList& files) {
        QStringList result;
        for (const QString& file : files)
            result << QFileInfo(file).fileName();
        result.sort();
        return result;
    };

    QStringList flat;
    GetAllKnownSupportedFilesFromDirectories(root, flat, false);
    EXPECT_EQ(types(flat), (QStringList{"mp3", "ogg", "wav"}));
    EXPECT_EQ(names(flat), (QStringList{"a.mp3", "alias.mp3", "b.wav", "c.ogg"}));

    QStringList deep;
    GetAllKnownSupportedFilesFromDirectories(root, deep, true);
    EXPECT_EQ(types(deep), (QStringList{"mp3", "ogg", "wav"}));
    EXPECT_EQ(names(deep), (QStringList{"a.mp3", "alias.mp3", "b.wav", "c.ogg", "d.mp3", "e.wav"}));

    // Add Directory takes the option, remembers the folder and adds every file as a row.
    ui->folderAnswers.push_back(root + "/");
    Options_PlaylistAddSubDirectories.Value = false;
    AddDirToPlayList(list);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(LastAddDirFolder, root + "/");
    EXPECT_EQ(Options_SongsDir.Value, root);

    // The next dialog starts there; a cancel adds nothing and keeps the folders.
    ui->folderAnswers.push_back(std::nullopt);
    AddDirToPlayList(list);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(ui->folderDialogs, (std::vector<QString>{"Add Directory To Playlist", "Add Directory To Playlist"}));
    EXPECT_EQ(LastAddDirFolder, root + "/");

    // A dropped folder follows the same option; dropped files come along in their place.
    list.Clear();
    Options_PlaylistAddSubDirectories.Value = true;
    AddDroppedFiles(list, {folder.File("music/sub"), top[1]});
    EXPECT_EQ(names(RowTexts(list)), (QStringList{"a.mp3", "d.mp3", "e.wav"}));
    EXPECT_EQ(list.Text(2), top[1]);
}

TEST_F(PlaylistAddingTest, AddFilesDialogOpensInTheSongsFolderAndRemembersTheLastOne)
{
    const QString a = Touch("first/a.mp3");
    const QString b = Touch("first/b.ogg");
    Options_SongsDir.Value = folder.File("start");
    ui->fileAnswers.push_back(FileDialogResult{{a, b}, 1});
    AddFilesToPlayListWithOpenDialog(list);
    ASSERT_EQ(ui->fileDialogs.size(), 1u);
    EXPECT_EQ(ui->fileDialogs[0].caption, "Add Files To PlayList");
    EXPECT_EQ(ui->fileDialogs[0].initialDir, folder.File("start"));
    EXPECT_TRUE(ui->fileDialogs[0].allowMultiple);
    EXPECT_TRUE(ui->fileDialogs[0].filter.contains("*.mp3"));
    EXPECT_EQ(RowTexts(list), (QStringList{a, b}));
    EXPECT_EQ(Options_SongsDir.Value, folder.File("first"));

    ui->fileAnswers.push_back(std::nullopt);
    AddFilesToPlayListWithOpenDialog(list);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(ui->fileDialogs[1].initialDir, folder.File("first"));
}

TEST_F(PlaylistAddingTest, CompressedSkinIsInstalledAndLoadedInsteadOfAdded)
{
    int loads = 0;
    PlaylistAddingHooks.LoadSkin = [&] { ++loads; };
    const QString skin = Touch("downloads/Night.VXS");
    WriteAll(skin, "skin bytes");
    const QDateTime stamp = QDateTime::currentDateTime().addDays(-3);
    {
        QFile file(skin);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    QDir().mkpath(folder.File("skins"));
    WriteAll(folder.File("skins/Night.VXS"), "an older copy");

    ProccessAddedFiles(list, {skin, Touch("song.mp3")}, true);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Options_SkinToBeLoaded.Value, "skins/Night.VXS");
    EXPECT_EQ(ReadAll(folder.File("skins/Night.VXS")), "skin bytes");
    EXPECT_EQ(QFileInfo(folder.File("skins/Night.VXS")).lastModified().toSecsSinceEpoch(), stamp.toSecsSinceEpoch());

    // A skin already in the skins folder is loaded from there as it is.
    WriteAll(folder.File("skins/Day.vxs"), "day");
    ProccessAddedFiles(list, {folder.File("skins/Day.vxs")}, true);
    EXPECT_EQ(Options_SkinToBeLoaded.Value, "skins/Day.vxs");
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(list.Count(), 0);

    // A skin that cannot be copied leaves the skin in use alone.
    ProccessAddedFiles(list, {folder.File("downloads/Gone.vxs")}, true);
    EXPECT_EQ(Options_SkinToBeLoaded.Value, "skins/Day.vxs");
    EXPECT_EQ(loads, 2);
}

TEST_F(PlaylistAddingTest, OnlyAWholePathComponentMakesAnArchive)
{
    struct {
        const char* path;
        MORVEX_AUDIOVIDEO_API_MediaFileType type;
    } cases[] = {
        {"/music/best.zip", MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES},
        {"/music/best.ZIP/a.mp3", MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES},
        {"/music/best.zip/cd1/a.mp3", MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES},
        {"/music/best.zip.hits/a.mp3", MORVEX_AUDIOVIDEO_API_mtStream},
        {"/music/best.zipped/a.ogg", MORVEX_AUDIOVIDEO_API_mtStream},
        {"/music/best.zipx", MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetMediaFileType(c.path), c.type) << c.path;

    // Such a file is added as the song it is, not dropped as an archive member.
    ProccessAddedFiles(list, {"/music/best.zip.hits/a.mp3"}, true);
    EXPECT_EQ(RowTexts(list), QStringList{"/music/best.zip.hits/a.mp3"});
}

} // namespace
