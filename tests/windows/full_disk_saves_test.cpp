// Each save of a file of the user's on a disk that fills up while it is written (the child
// process's file-size limit stands in for the full disk): the old file stays as it was, byte for
// byte, and the user is told in the words that save has for a failure.
#include "cddb/local_cddb_store.h"
#include "cddb/xmcd_text.h"
#include "core/settings_store.h"
#include "engine/encoder_list.h"
#include "library/library_file.h"
#include "library/library_store.h"
#include "playlist/playlist_file.h"
#include "tests/library/library_fixtures.h"
#include "tests/playlist/playlist_fixtures.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"
#include "windows/equalizer_presets.h"

#include <gtest/gtest.h>

#include <functional>

namespace morvex::test {
namespace {

// A local CD database entry as a read reply gives it, with the title given.
TCDDBEntry CDEntry(const QString& title)
{
    TCDDBEntry entry;
    ParseXmcdEntry(entry,
                   {"210 rock 0d000603 CD database entry follows (until terminating `.')", "# xmcd", "#",
                    "# Track frame offsets:", "#\t150", "#", "# Disc length: 8 Seconds", "#", "DISCID=0d000603",
                    "DTITLE=" + title, "TTITLE0=One", "EXTD=", "EXTT0=", "PLAYORDER=", "."},
                   "0d000603");
    return entry;
}

TEST(FullDisk, EverySaveLeavesTheOldFileAndTellsTheUser)
{
    TempProgramFolder folder;
    UiRecorder ui;
    ResetLibrarySettings();
    PlaylistModel playlist;
    LibraryModel library;
    library.SetupColumns();
    EQPresetsStructure presets;
    SetDefaultEQPresets(presets);
    const QString cdDatabase = folder.File("localcddatabase");
    const QString cdEntryFile = cdDatabase + "/rock/0d000603";

    // The files as an earlier run left them, small ones all: written with room on the disk.
    Options_DeckLeft.Value = 5;
    SaveDefaultSettingsFile();
    playlist.Append(Item("/music/a.mp3", 10));
    playlist.Append(Item("/music/b.mp3", 20));
    ASSERT_TRUE(SavePlaylistFile(playlist, DefaultPlaylistFileName()));
    library.Add(LibraryItem("Artist", "Album", "/music/a.mp3"));
    ASSERT_TRUE(SaveLibraryFile(library, LibraryFileName()));
    ASSERT_TRUE(SaveEQPresets(presets, EQPresetsFileName()));
    ParseEncoderLines(DefaultEncoderLines());
    SaveEncodersToFile();
    ASSERT_TRUE(WriteLocalCDDBEntryIn(cdDatabase, CDEntry("Band / Record")));
    ASSERT_TRUE(ui->messages.empty());

    // What this run changed, saved while the disk fills up.
    const struct {
        const char* what;
        QString file;
        std::function<void()> save;
        QString message;
    } cases[] = {
        {"settings", SettingsFileName(),
         [] {
             Options_DeckLeft.Value = 6;
             SaveDefaultSettingsFile();
         },
         "Close_File Error: " + SettingsFileName()},
        {"playlist", DefaultPlaylistFileName(),
         [&] {
             playlist.Append(Item("/music/c.mp3", 30));
             SavePlaylistFile(playlist, DefaultPlaylistFileName());
         },
         "Saving Playlist Failed..."},
        {"library", LibraryFileName(),
         [&] {
             library.Add(LibraryItem("Artist", "Album", "/music/b.mp3"));
             SaveLibraryFile(library, LibraryFileName());
         },
         "Saving CDDatabase Failed..."},
        {"equalizer presets", EQPresetsFileName(),
         [&] {
             presets.Presets[11].PresetName = "Mine";
             presets.Presets[11].PresetInUse = true;
             SaveEQPresets(presets, EQPresetsFileName());
         },
         "Cannot create file \"" + EQPresetsFileName() + "\""},
        {"encoder list", folder.File(EncodersFileName),
         [] {
             AddEncoder();
             SaveEncodersToFile();
         },
         "Error While Saving morvex4encoders.ini"},
        {"local CD database", cdEntryFile, [&] { WriteLocalCDDBEntryIn(cdDatabase, CDEntry("Band / Other Record")); },
         "Saving " + cdEntryFile + " Failed..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray old = ReadAll(c.file);
        ASSERT_GT(old.size(), 16);
        const QString shown = RunWithFileSizeLimit(16, [&] {
            c.save();
            return ui->MessageTexts().join(u'|');
        });
        EXPECT_EQ(shown, c.message);
        EXPECT_TRUE(ReadAll(c.file) == old);
    }
}

} // namespace
} // namespace morvex::test
