// Many files handed to the running player at once (its engine started): the unread CD tracks
// among them are looked up once after the last name, not once for each, and a quit signal
// that comes while the names are added stops the adding and ends the program as soon as the
// event loop turns.
#include "core/quit_signals.h"
#include "core/settings_records.h"
#include "platform/bass/cd_drives.h"
#include "playlist/online_cd_lookup.h"
#include "playlist/playlist_state.h"
#include "playlist/playlist_window_callbacks.h"
#include "program/command_line_files.h"
#include "tests/engine/bass_engine_fixture.h"
#include "tests/platform/bass/cd_image_fixture.h"
#include "tests/support/test_files.h"
#include "tests/support/test_input_plugins.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

#include <csignal>

namespace morvex::test {
namespace {

class HandedOverFiles : public BassEngineTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(InstallPluginFile(ShippedInputPluginPath("playlists"),
                                      folder.File("inputplugins/libvxinput_playlists.so")));
        BassEngineTest::SetUp();
        ASSERT_TRUE(Load());
        PlayListBox().Clear();
    }

    // An empty file of that name in the program folder; its path.
    QString File(const QString& name, const QByteArray& text = {})
    {
        WriteAll(folder.File(name), text);
        return folder.File(name);
    }
    void TearDown() override
    {
        PlayListBox().Clear();
        PlaylistWindowCallbacks.RepaintPlaylist = nullptr;
        OnlineCDLookup = RunFreedbSearch;
        BassEngineTest::TearDown();
    }
};

TEST_F(HandedOverFiles, ADiscAmongOtherFilesIsLookedUpOnceAfterTheLastName)
{
    CdImageFixture image;
    ASSERT_GE(bass::cd::RegisterImage(QFile::encodeName(image.CuePath()).toStdString()), 0);
    Options_UsefreedbSupportState.Value = true;
    int asked = 0, repaints = 0;
    OnlineCDLookup = [&](TCDDBConnect&, TCDDBEntry&) {
        ++asked;
        return false;
    };
    PlaylistWindowCallbacks.RepaintPlaylist = [&] { ++repaints; };
    // A track can be named only through a list: a command-line name must name a file.
    const QString disc = image.CuePath();
    ForwardCommandLineFiles({File("one.m3u", (disc + "/Track01.CDA\n").toUtf8()), File("a.wav"),
                             File("two.m3u", (disc + "/Track02.CDA\n").toUtf8()), File("b.wav")});

    ASSERT_EQ(PlayListBox().Count(), 4);
    EXPECT_EQ(asked, 1) << "the unknown disc was looked up for each of its tracks";
    EXPECT_EQ(repaints, 1);
    for (const int row : {0, 2}) {
        EXPECT_TRUE(PlayListBox().Item(row).TagsRead) << row;
        EXPECT_EQ(PlayListBox().Item(row).TitleCDIndex, row / 2 + 1) << row;
    }
    EXPECT_EQ(PlayListBox().TotalSeconds(), 5); // the tracks' lengths
}

TEST_F(HandedOverFiles, AQuitSignalStopsTheAddingAndEndsTheProgramWhenTheLoopTurns)
{
    int quits = 0;
    QuitSignals signals([&] { ++quits; }, QuitSignals::Stage::Deliver);
    ASSERT_TRUE(signals.Installed());
    const int subscription = PlayListBox().Subscribe([] {
        if (PlayListBox().Count() == 10)
            ::raise(SIGTERM);
    });
    QStringList names;
    for (int i = 0; i < 100; ++i)
        names << File(QStringLiteral("song %1.wav").arg(i));

    ForwardCommandLineFiles(names);
    PlayListBox().Unsubscribe(subscription);
    EXPECT_EQ(PlayListBox().Count(), 10);
    EXPECT_EQ(quits, 0) << "the quit runs from the event loop";
    QDeadlineTimer deadline(10000);
    while (quits == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(quits, 1);
}

} // namespace
} // namespace morvex::test
