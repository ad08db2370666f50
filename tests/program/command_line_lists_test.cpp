// Lists and archives named on the command line: they reach the playlist before the engine has
// loaded the input plug-ins, which are loaded for that moment and released again, and their
// rows join the default playlist's. CD rows of such a list are named from the local CD
// database as those of a list handed to the running player are.
#include "engine/audio_engine_interface.h"
#include "engine/bass_engine.h"
#include "engine/supported_file_types.h"
#include "playlist/playlist_state.h"
#include "plugins/input_plugin_host.h"
#include "program/command_line_files.h"
#include "program/program_body.h"
#include "tests/platform/bass/cd_image_fixture.h"
#include "tests/playlist/playlist_fixtures.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"
#include "tests/support/test_input_plugins.h"
#include "tests/support/zip_writer.h"
#include "windows/deck_form.h"
#include "windows/external_control_dispatcher.h"
#include "windows/windows_hooks.h"

#include <QDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

// The playlists and archives plug-ins are installed into a temporary program folder and only
// scanned, so the table is still empty when the names are forwarded; the forwarding itself must
// load them and release them again.
TEST(CommandLineFiles, ListsAndArchivesJoinTheDefaultPlaylistBeforeTheEngineStarts)
{
    TempProgramFolder program;
    UiRecorder ui;
    for (const char* name : {"playlists", "archives"})
        ASSERT_TRUE(InstallPluginFile(ShippedInputPluginPath(name),
                                      program.File(QStringLiteral("inputplugins/libvxinput_%1.so").arg(name))));
    BASSAPI_ScanPlugins();
    QDir().mkpath(program.File("music"));
    WriteAll(program.File("music/mix.m3u"), "one.mp3\n#EXTINF:3,Band - Two\ntwo.ogg\n");
    WriteAll(program.File("music/radio.pls"), "[playlist]\nFile1=http://radio.example/live\n");
    // The archive's one member becomes a row whose path is the archive's path followed by the
    // member's path: music/album.zip/cd1/three.wav.
    ASSERT_TRUE(WriteZip(program.File("music/album.zip"), {ZipFile("cd1/three.wav", "x")}));
    PlayListBox().Clear();
    // A row that is already there shows that forwarded names are appended after it and do not
    // replace the playlist.
    PlayListBox().Append(Item("/music/from the default playlist.mp3"));
    ASSERT_EQ(InputPluginTable.Count, 0);

    // Each list joins what is there, as every file named on the command line does.
    ForwardCommandLineFiles(
        {program.File("music/mix.m3u"), program.File("music/radio.pls"), program.File("music/album.zip")});

    // The expected order is the existing row, then each named file's entries in the order the
    // names were given: mix.m3u's two files, radio.pls's stream address, then the zip's member.
    EXPECT_EQ(RowTexts(PlayListBox()),
              (QStringList{"/music/from the default playlist.mp3", program.File("music/one.mp3"),
                           program.File("music/two.ogg"), "http://radio.example/live",
                           program.File("music/album.zip/cd1/three.wav")}));
    EXPECT_EQ(PlayListBox().Item(2).TitleName, "Two");
    EXPECT_EQ(InputPluginTable.Count, 0); // the engine's start loads them for good
    // Clearing the playlist and the supported file types leaves shared state empty for the tests
    // that follow.
    PlayListBox().Clear();
    ClearSupportedFileTypes();
}

// ping.m3u and pong.m3u name each other; atStart holds a.mp3 and b.mp3 once each, so the cycle
// ends after one pass and neither list file becomes a row.
TEST(CommandLineFiles, AListNamingAnotherAddsBothOnceAtAStartAndAtASecondStart)
{
    TempProgramFolder program;
    UiRecorder ui;
    ASSERT_TRUE(
        InstallPluginFile(ShippedInputPluginPath("playlists"), program.File("inputplugins/libvxinput_playlists.so")));
    BASSAPI_ScanPlugins();
    QDir().mkpath(program.File("music"));
    WriteAll(program.File("music/ping.m3u"), "a.mp3\npong.m3u\n");
    WriteAll(program.File("music/pong.m3u"), "b.mp3\nping.m3u\n");
    WriteAll(program.File("music/more.m3u"), "e.mp3\n");
    PlayListBox().Clear();
    PlayListBox().Append(Item("/music/c.mp3"));
    PlayListBox().Append(Item("/music/d.mp3"));
    const QStringList atStart{"/music/c.mp3", "/music/d.mp3", program.File("music/a.mp3"), program.File("music/b.mp3")};

    ForwardCommandLineFiles({program.File("music/ping.m3u")});
    EXPECT_EQ(RowTexts(PlayListBox()), atStart);

    // A second start hands its files to the running player, whose engine holds the plug-ins.
    {
        // The scoped TestInputPlugins loads the playlists plug-in only for this block, as a
        // running player's engine holds it; it is released at the closing brace.
        TestInputPlugins running({"playlists"}, InputPluginSource::Shipped);
        ASSERT_TRUE(running.Loaded());
        ForwardCommandLineFiles({program.File("music/more.m3u")});
    }
    // The second start adds only more.m3u's e.mp3, after the rows of the first start.
    EXPECT_EQ(RowTexts(PlayListBox()), atStart + QStringList{program.File("music/e.mp3")});
    PlayListBox().Clear();
    ClearSupportedFileTypes();
}

// Artist, title, album and length of every row, a line each.
static std::string NamedRows(const PlaylistModel& list)
{
    QStringList rows;
    for (int row = 0; row < list.Count(); ++row) {
        const TPlayListBoxItem& item = list.Item(row);
        // The three names fill %1 to %3 in one arg call; the length goes through its own arg call
        // into %4.
        rows << QStringLiteral("%1 / %2 / %3 / %4")
                    .arg(item.ArtistName, item.TitleName, item.AlbumName)
                    .arg(item.FilePlaybackLength);
    }
    return rows.join('\n').toStdString();
}

// The same list is read two ways in one run: named on the command line at the start, and handed to
// the running player; both must give the same names and lengths.
TEST(CommandLineFiles, CDRowsOfAListAreNamedAsWhenHandedToTheRunningPlayer)
{
    TempProgramFolder program;
    UiRecorder ui;
    ASSERT_TRUE(
        InstallPluginFile(ShippedInputPluginPath("playlists"), program.File("inputplugins/libvxinput_playlists.so")));
    // An earlier run's files, so the start shows no box; no online lookup.
    WriteAll(program.File("morvex4.ini"), "[Settings]\nOptions_ShowSplashScreen=0\nOptions_UsefreedbSupportState=0\n");
    WriteAll(program.File("morvex4.VXL"), "");
    WriteAll(program.File("morvex4.SDB"), "");
    WriteAll(program.File("morvex4encoders.ini"),
             "EncName=WAV Writer;EncCmdLine=%outputfile%;"
             "EncOutputFileExt=.wav;EncInputBits=16;\n");
    WriteAll(program.File("morvex4freedbservers.ini"), "gnudb.gnudb.org http 80 /~cddb/cddb.cgi N0 W0 Any\n");
    CdImageFixture image;
    // Pointing the CD track name into the image lets BASSAPI_GetCDDiscID work out the image's disc
    // id, which is the file name the local database entry needs.
    MORVEX_AUDIOVIDEO_API_CDTrackFileName = image.CuePath() + "/Track00.CDA";
    BASSAPI_GetCDDiscID();
    const QString discId = MORVEX_AUDIOVIDEO_API_CDDiscID;
    ASSERT_FALSE(discId.isEmpty());
    QDir().mkpath(program.File("localcddatabase/rock"));
    // The entry sits in a category folder and is named by the disc id; its offsets fit the
    // expected lengths at 75 frames a second: (300-150)/75 = 2 and (525-300)/75 = 3.
    WriteAll(program.File("localcddatabase/rock/" + discId),
             ("# xmcd\n#\n# Track frame offsets:\n# 150\n# 300\n# 525\n#\n# Disc length: 9 seconds\n#\nDISCID=" + discId
              + "\nDTITLE=Image Artist / Image Album\nTTITLE0=Opening\nTTITLE1=Closing\nTTITLE2=Data\nPLAYORDER=\n")
                 .toUtf8());
    const QString list = program.File("disc.m3u");
    WriteAll(list, (image.CuePath() + "/Track01.CDA\n" + image.CuePath() + "/Track02.CDA\n").toUtf8());
    const std::string named = "Image Artist / Opening / Image Album / 2\nImage Artist / Closing / Image Album / 3";

    InitialiseProgramModules();
    StartProgram({list});
    ASSERT_EQ(PlayListBox().Count(), 2);
    std::string fromTheCommandLine, handedOver;
    // The single-shot runs once RunProgram turns the event loop, so the start has finished; it
    // records the command-line rows, clears them, hands the same list over, records again and
    // closes the deck, which ends the loop.
    QTimer::singleShot(0, DeckForm, [&] {
        fromTheCommandLine = NamedRows(PlayListBox());
        PlayListBox().Clear();
        WindowsHooks.FilesHandedOver({list});
        handedOver = NamedRows(PlayListBox());
        DeckForm->close();
    });
    EXPECT_EQ(RunProgram(), 0);
    // The strings are compared only after RunProgram returns, once the timer's lambda has filled
    // both of them.
    EXPECT_EQ(handedOver, named);
    EXPECT_EQ(fromTheCommandLine, named);
    EXPECT_TRUE(ui->messages.empty()) << ui->MessageTexts().join('|').toStdString();
    // FinishProgram pairs with InitialiseProgramModules and StartProgram, and runs before the
    // playlist and file types are cleared.
    FinishProgram();
    PlayListBox().Clear();
    ClearSupportedFileTypes();
}
