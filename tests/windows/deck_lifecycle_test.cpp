// The main window's first show and close query: the order of the steps that reach other
// windows, the skin load with its fallback, a fault of the engine's release that must not cost
// the playlist or the clean-up, and activation that must not re-create a visible window.
#include "tests/windows/deck_form_fixture.h"

#include "engine/audio_engine_interface.h"
#include "engine/engine_registry.h"
#include "playlist/playlist_adding.h"
#include "playlist/playlist_state.h"
#include "skin/builtin_resources.h"
#include "skin/default_skin_registration.h"
#include "skin/form_timers.h"
#include "skin/skinned_windows.h"
#include "tests/support/fake_audio_engine.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <stdexcept>
#include <sys/stat.h>

using namespace morvex;
using morvex::test::DeckFormTest;
using morvex::test::WriteAll;

namespace {

// A skin folder whose play button line has too few values: loading it raises.
QString WriteBrokenSkin(const QString& folder)
{
    QString ini = QString::fromLatin1(BuiltInResource(QStringLiteral("morvexskin")));
    ini.replace(QRegularExpression(QStringLiteral("^DeckForm_PlayButton=.*$"), QRegularExpression::MultilineOption),
                QStringLiteral("DeckForm_PlayButton=1,True,False,4,88,108,30"));
    QDir().mkpath(folder);
    WriteAll(folder + QStringLiteral("/morvexskin.ini"), ini.toLatin1());
    return folder + QStringLiteral("/morvexskin.ini");
}

// Counts the times a window is hidden (a re-created window is hidden and shown again).
class HideCounter : public QObject {
public:
    int hides = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            ++hides;
        return false;
    }
};

} // namespace

class DeckLifecycle : public DeckFormTest {
protected:
    void SetUp() override
    {
        DeckFormTest::SetUp();
        RegisterDefaultSkinResources();
    }
    void TearDown() override
    {
        DisableFormTimers();
        PlayListBox().Clear();
        Options_SkinToBeLoaded.Value = Options_SkinToBeLoaded.Default;
        DeckFormTest::TearDown();
    }
};

TEST_F(DeckLifecycle, FirstShowRunsTheOtherWindowsStepsInOrderOnce)
{
    test::FakeAudioEngine engine;
    QStringList steps;
    PreferencesCalls.LoadfreedbServersFromFile = [&] { steps << "freedb servers"; };
    PreferencesCalls.LoadEncodersFromFile = [&] { steps << "encoders"; };
    PreferencesCalls.ResetPreferencesPage = [&] { steps << "menu built"; };
    PreferencesCalls.FillRecordingInputs = [&] { steps << "recording inputs"; };
    SkinLoaded = false;
    DeckFirstShowPending = true;

    DeckForm->show();
    EXPECT_EQ(steps, QStringList({"freedb servers", "encoders", "menu built", "recording inputs"}));
    EXPECT_TRUE(SkinLoaded);
    EXPECT_EQ(Options_SkinToBeLoaded.Value, "Default");
    EXPECT_TRUE(FormTimersEnabled());
    EXPECT_FALSE(DeckForm->PopupMenu1->isEmpty());
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_ProgramFolder, folder.Path());
    EXPECT_TRUE(ui->messages.empty()) << ui->MessageTexts().join('|').toStdString();

    DeckForm->hide();
    DeckForm->show();
    EXPECT_EQ(steps.size(), 4);
}

TEST_F(DeckLifecycle, ASkinThatFailsFallsBackToTheBuiltInOneAndAFailingFallbackIsPassedOn)
{
    const QString broken = WriteBrokenSkin(folder.File("skins/Broken"));
    QString loaded = "unset";
    DeckForm->LoadMORVEXSkin(broken, loaded);
    EXPECT_EQ(loaded, "Default");
    EXPECT_TRUE(SkinLoaded);

    const std::vector<BuiltInResourceEntry> builtIn = BuiltInResources();
    ReplaceBuiltInResources({});
    EXPECT_THROW(DeckForm->LoadMORVEXSkin(broken, loaded), MissingResourceError);
    ReplaceBuiltInResources(builtIn);
}

TEST_F(DeckLifecycle, ExitClosesAndAFaultWhileReleasingTheEngineCostsNothingElse)
{
    test::FakeAudioEngine engine;
    MORVEX_AUDIOVIDEO_API_FreeAudioAPI = [] { throw std::runtime_error("the sound device went away"); };
    PlayListBox().Append(NewPlaylistItem(folder.File("music/a.mp3")));
    EnableFormTimers();

    // The three temporary folders hold files, a link to a file of the user's and a pipe; the
    // extracted files and every sub-folder stay.
    const QString temp = folder.File("tempunzipped/");
    for (const char* name : {"member.mp3", "info/a.ogg", "skins/morvexskin.ini", "extracted/keep.wav", "info/sub/x"}) {
        QDir().mkpath(QFileInfo(temp + name).absolutePath());
        WriteAll(temp + name, "x");
    }
    WriteAll(folder.File("mine.txt"), "precious");
    ASSERT_TRUE(QFile::link(folder.File("mine.txt"), temp + "skins/link.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(temp + "pipe").constData(), 0600), 0);

    DeckForm->show();
    DeckForm->CreatePopUpMenus();
    test::FindEntry(*DeckForm->PopupMenu1, "Exit")->trigger();

    EXPECT_FALSE(DeckForm->isVisible());
    EXPECT_FALSE(FormTimersEnabled());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].caption, "Error");
    EXPECT_EQ(ui->messages[0].text, "the sound device went away");
    EXPECT_EQ(ui->messages[0].owner, DeckForm);
    // The steps after the release still ran.
    EXPECT_TRUE(QFile(folder.File("morvex4.VXL")).size() > 0);
    EXPECT_EQ(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList({"extracted", "info", "pipe", "skins"}));
    EXPECT_TRUE(QDir(temp + "info").entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(temp + "skins").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).isEmpty());
    EXPECT_TRUE(QFile::exists(temp + "info/sub/x"));
    EXPECT_TRUE(QFile::exists(temp + "extracted/keep.wav"));
    EXPECT_TRUE(QFile::exists(folder.File("mine.txt")));
}

TEST_F(DeckLifecycle, EngineStartBoxesBelongToTheMainWindow)
{
    // No engine registered: selecting engine 1 fails.
    ClearAudioAPIRegistry();
    DeckFirstShowPending = true;
    QWidget other;
    other.show();
    other.activateWindow();
    DeckForm->show();
    ASSERT_EQ(ui->MessageTexts().join('|').toStdString(), "Error Loading Audio API");
    EXPECT_EQ(ui->messages[0].owner, DeckForm);
}

TEST_F(DeckLifecycle, ActivationSetsTheWindowFlagsOnlyWhenTheyChange)
{
    TSkinUnitTemplateForm equalizer;
    equalizer.setWindowFlag(Qt::FramelessWindowHint, false);
    SkinnedWindows().Equalizer = &equalizer;
    DeckForm->StayOnTop = true;
    DeckForm->show();
    equalizer.show();
    HideCounter deckHides, equalizerHides;
    DeckForm->installEventFilter(&deckHides);
    equalizer.installEventFilter(&equalizerHides);

    for (int i = 0; i < 3; ++i)
        DeckForm->FormActivate();
    SkinnedWindows().Equalizer = nullptr;

    EXPECT_TRUE(DeckForm->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(DeckForm->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(equalizer.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(equalizer.isVisible());
    // The stay-on-top level changes in place; the equalizer, which lacked its frame flag, was
    // re-created once, not at every activation.
    EXPECT_EQ(deckHides.hides, 0);
    EXPECT_EQ(equalizerHides.hides, 1);
}
