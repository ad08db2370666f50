// The play routine with the real engine on the null device: a list of generated files played
// through as the main window's timer does it (forward at each song's end), with and without
// repeat, a broken file in the middle, and a station that connects slowly while the user picks
// another row.
#include "playlist/play_routine.h"

#include "core/settings_store.h"
#include "engine/bass_engine_state.h"
#include "engine/bass_engine_url_opener.h"
#include "playlist/playlist_hooks.h"
#include "playlist/playlist_state.h"
#include "tests/engine/bass_engine_fixture.h"
#include "tests/platform/bass/audio_fixtures.h"
#include "tests/playlist/play_routine_playback_fixture.h"
#include "tests/support/loopback_http_server.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace morvex::test {
namespace {

constexpr auto kPlay = MORVEX_AUDIOVIDEO_API_ofPlayCurrentSong;
constexpr auto kForward = MORVEX_AUDIOVIDEO_API_ofPlayNextSong;

class PlayRoutinePlayback : public PlayRoutinePlaybackFixture<BassEngineTest> {
protected:
    // Adds a row for each name: a generated one-second tone, or for "broken" a file that is no
    // audio at all.
    void AddFiles(const QStringList& names)
    {
        for (const QString& name : names) {
            const QString path = folder.File(name + ".wav");
            if (name.startsWith("broken")) {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("RIFF this is not audio at all");
            } else {
                WriteWav(path.toStdString(), 44100, 2, 44100, Sine(440, 44100, 0.5));
            }
            TPlayListBoxItem item;
            item.FullPathAndFilename = path;
            list.Append(item);
        }
    }
};

TEST_F(PlayRoutinePlayback, ListPlaysToTheEndInOrderAndStops)
{
    AddFiles({"one", "two", "three"});
    EXPECT_EQ(PlayThrough(10), (QStringList{"one", "two", "three"}));
    // The first row is loaded again and waits, stopped.
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState, MORVEX_AUDIOVIDEO_API_psStopped);
    EXPECT_EQ(list.CurrentIndex(), 0);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MediaType, MORVEX_AUDIOVIDEO_API_mtStream);
    EXPECT_NE(BASSAPI_StreamHandle, 0u);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(PlayRoutinePlayback, RepeatWrapsToTheFirstRow)
{
    Options_RepeatButtonState.Value = true;
    AddFiles({"one", "two", "three"});
    EXPECT_EQ(PlayThrough(5), (QStringList{"one", "two", "three", "one", "two"}));
}

TEST_F(PlayRoutinePlayback, BrokenFileInTheMiddleIsSkipped)
{
    Options_PlaylistHaltOnDefectiveFile.Value = false;
    AddFiles({"one", "broken", "three"});
    EXPECT_EQ(PlayThrough(10), (QStringList{"one", "three"}));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(PlayRoutinePlayback, BrokenFileHaltsWithOneMessage)
{
    AddFiles({"one", "broken", "three"});
    EXPECT_EQ(PlayThrough(10), QStringList{"one"});
    EXPECT_EQ(list.CurrentIndex(), 1);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState, MORVEX_AUDIOVIDEO_API_psStopped);
    // The opening's error box and no second one from starting an item that did not open.
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.startsWith("Can't")) << ui->messages[0].text.toStdString();
}

TEST_F(PlayRoutinePlayback, NewestRequestWinsWhileAStationConnects)
{
    // The station answers only after the user has picked the next row: that row plays, the
    // connecting station is dropped, and its late answer reaches nothing.
    LoopbackHttpServer server;
    ASSERT_TRUE(server.Listening());
    server.Hold("/live");
    TPlayListBoxItem station;
    station.FullPathAndFilename = server.Url("/live");
    list.Append(station);
    AddFiles({"one"});
    bool pickedWhileConnecting = false;
    QTimer::singleShot(0, [&] {
        pickedWhileConnecting = BassUrlStreamOpener().Busy();
        list.SetAllSelected(false); // the user clicks the second row
        list.SetSelected(1, true);
        PlaySong(list, kPlay);
        server.Release();
    });
    PlaySong(list, kPlay);

    EXPECT_TRUE(pickedWhileConnecting);
    EXPECT_EQ(list.CurrentIndex(), 1);
    EXPECT_EQ(QFileInfo(CurrentSong.FullPathAndFilename).baseName(), "one");
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MediaType, MORVEX_AUDIOVIDEO_API_mtStream);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState, MORVEX_AUDIOVIDEO_API_psPlaying);
    BassUrlStreamOpener().Shutdown(); // the station's thread has ended
    EXPECT_EQ(BASSAPI_URLStreamHandle, 0u);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_GE(PlayUntilEnd(5), 0.8);
}

} // namespace
} // namespace morvex::test
