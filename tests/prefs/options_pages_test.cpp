// The "General Options" and "Audio Library Options" pages: every check box, list and slider
// reaches its setting and, where it has one, the engine's copy and call; filling the pages
// shows the settings without storing or calling anything.
#include "core/program_globals.h"
#include "core/program_title.h"
#include "core/settings_records.h"
#include "core/settings_store.h"
#include "engine/audio_engine_interface.h"
#include "prefs/audio_library_page.h"
#include "prefs/general_options.h"
#include "prefs/general_options_page.h"
#include "skin/skin_unit_template_form.h"
#include "skin/skinned_windows.h"
#include "tests/support/recording_ui_service.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace morvex::test {
namespace {

// Fixture that resets every setting and engine slot, and points two engine setters at call
// counters.
class OptionsPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDefaultSettings();
        ResetAudioAPISlots();
        bufferCalls = panCalls = 0;
        // The counters are static because these captureless lambdas, handed to the engine slots,
        // can reach static members but not instance members.
        MORVEX_AUDIOVIDEO_API_SetBufferLength = [] { ++bufferCalls; };
        MORVEX_AUDIOVIDEO_API_SetMODPanSeparation = [] { ++panCalls; };
    }
    void TearDown() override
    {
        ResetAudioAPISlots();
        // Cleared because the Button18 test can set this flag, and it would otherwise stay set for
        // later tests.
        RestoreDefaultsAtExit = false;
    }

    static inline int bufferCalls = 0;
    static inline int panCalls = 0;
    UiRecorder ui;
};

TEST_F(OptionsPages, EveryGeneralBoxStoresItsSettingWhenClicked)
{
    GeneralOptionsPage page(nullptr);
    const auto& boxes = GeneralOptionBoxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(boxes[i].Caption);
        EXPECT_EQ(page.CheckBoxes[i]->text(), QString::fromLatin1(boxes[i].Caption));
        // The setting is set to the opposite of its default, so a checked state matching it proves
        // FillPage read the setting.
        const bool before = !boxes[i].Setting->Value;
        boxes[i].Setting->Value = before;
        page.FillPage();
        EXPECT_EQ(page.CheckBoxes[i]->isChecked(), before);
        EXPECT_EQ(boxes[i].Setting->Value, before); // filling stores nothing
        page.CheckBoxes[i]->click();
        EXPECT_EQ(boxes[i].Setting->Value, !before);
        // Two clicks flip the setting and then restore it, so each box leaves the next iteration's
        // defaults untouched.
        page.CheckBoxes[i]->click();
        EXPECT_EQ(boxes[i].Setting->Value, before);
    }
    // Storage keys in box order; they pin which setting each box writes.
    const QStringList keys{"Options_StayOnTopState",
                           "Options_ShowSplashScreen",
                           "Options_ScreenSaverState",
                           "Options_EnableWideHotkeysSupport",
                           "Options_ApplicationTitleScrolling",
                           "Options_MinimizeToTrayState",
                           "Options_PlaylistHaltOnDefectiveFile",
                           "Options_PlaylistAddSubDirectories",
                           "Options_PlaylistAdvancedMode"};
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i].Setting->Key, keys[int(i)]);
}

TEST_F(OptionsPages, GeneralBoxesApplyAtOnce)
{
    GeneralOptionsPage page(nullptr);
    page.FillPage();
    auto box = [&](const char* control) { return page.findChild<QCheckBox*>(QString::fromLatin1(control)); };

    // Halting on a defective file is the engine's switch for its error boxes.
    Options_PlaylistHaltOnDefectiveFile.Value = true;
    // The engine's error switch follows the halt box: clicking the box off clears it, and clicking
    // it on sets it again.
    MORVEX_AUDIOVIDEO_API_ShowEngineErrors = true;
    page.FillPage();
    box("CheckBox6")->click();
    EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_ShowEngineErrors);
    box("CheckBox6")->click();
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_ShowEngineErrors);

    // A scrolled title goes back to its start.
    ProgramTitleText = "Velmora Audio Player v4.0     ";
    // The title is set to a rotated copy of its text; turning scrolling off must restore the
    // unrotated text.
    SetProgramTitle("layer Audio Player v4.0     Ve");
    box("CheckBox10")->click();
    EXPECT_EQ(ProgramTitle(), ProgramTitleText);

    // "Always on Top" puts the player's windows above the others at once.
    TSkinUnitTemplateForm deck, equalizer;
    SkinnedWindowSet& windows = SkinnedWindows();
    // The global window set is saved and replaced by one holding only the deck and the equalizer;
    // it is restored at the end, which EXPECT failures don't prevent.
    const SkinnedWindowSet saved = windows;
    windows = SkinnedWindowSet{};
    windows.Deck = &deck;
    windows.Equalizer = &equalizer;
    Options_StayOnTopState.Value = false;
    page.FillPage();
    box("CheckBox1")->click();
    EXPECT_TRUE(deck.StayOnTop && equalizer.StayOnTop);
    // The box also sets the Qt top-most hint on the windows, not only their StayOnTop flags.
    EXPECT_TRUE(deck.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    box("CheckBox1")->click();
    EXPECT_FALSE(deck.StayOnTop || equalizer.StayOnTop);
    EXPECT_FALSE(equalizer.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    windows = saved;
}

TEST_F(OptionsPages, DefaultOptionsAskBeforeTheSettingsFileGoesAtExit)
{
    GeneralOptionsPage page(nullptr);
    const QString question =
        " Default options will take affect  \rthe next time you start application\r"
        "       Do you wish to Continue?    ";
    // Answers are used in order: No leaves the at-exit flag false, then Yes sets it.
    ui->messageAnswers = {mbNo, mbYes};
    page.Button18->click();
    EXPECT_FALSE(RestoreDefaultsAtExit);
    page.Button18->click();
    EXPECT_TRUE(RestoreDefaultsAtExit);
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].text, question);
    EXPECT_EQ(ui->messages[0].buttons, mbYes | mbNo);
    EXPECT_EQ(ui->messages[0].icon, MessageIcon::Warning);

    // Button26 adds a third message: the help on advanced playlists.
    page.Button26->click();
    ASSERT_EQ(ui->messages.size(), 3u);
    EXPECT_TRUE(ui->messages[2].text.startsWith("Advanced Playlists Explanation:"));
}

TEST_F(OptionsPages, EveryAudioLibraryControlReachesItsSettingAndTheEngine)
{
    AudioLibraryPage page(nullptr);
    page.FillPage();
    // One control per case: how to change it, and what its setting, engine copy and label must
    // then show.
    struct Case {
        const char* control;
        std::function<void()> change;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"ComboBox3", [&] { Q_EMIT page.ComboBox3->activated(2); },
         [&] {
             // activated is emitted directly because setCurrentIndex does not emit it. Index 2 is
             // 44100 in a list that starts at 96000, and the note says it takes effect at the next
             // start.
             EXPECT_EQ(Options_DSPSamplingRate.Value, 44100);
             EXPECT_TRUE(page.SamplingRateNote->text().contains("next start"));
         }},
        {"ComboBox4", [&] { Q_EMIT page.ComboBox4->activated(1); },
         [&] {
             EXPECT_EQ(Options_CDPlaybackMethod.Value, 1);
             EXPECT_EQ(MORVEX_AUDIOVIDEO_API_CDPlaybackMethod, 1);
         }},
        {"TrackBar1", [&] { page.TrackBar1->setValue(page.TrackBar1->minimum()); },
         [&] {
             // The slider's minimum is 1 ms; the engine gets the value and its setter is called
             // exactly once.
             EXPECT_EQ(Options_BufferLength.Value, 1);
             EXPECT_EQ(MORVEX_AUDIOVIDEO_API_BufferLength, 1);
             EXPECT_EQ(bufferCalls, 1);
             EXPECT_EQ(page.Label40->text(), "1 ms");
         }},
        {"TrackBar6", [&] { page.TrackBar6->setValue(2500); },
         [&] {
             EXPECT_EQ(Options_FadeIn_Out_Msecs.Value, 2500);
             EXPECT_EQ(MORVEX_AUDIOVIDEO_API_FadeInOutMsecs, 2500);
             EXPECT_EQ(page.Label13->text(), "2500 ms");
         }},
        {"CheckBox3", [&] { page.CheckBox3->click(); },
         [&] {
             EXPECT_TRUE(Options_NonInterpolatedMixingState.Value);
             EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_NonInterpolatedMixing);
         }},
        {"TrackBar2", [&] { page.ModeTrackBars[0]->setValue(2); },
         [&] {
             // ModeTrackBars[0] is TrackBar2; each mode's value picks the text shown in its label.
             EXPECT_EQ(Options_RampingMode.Value, 2);
             EXPECT_EQ(MORVEX_AUDIOVIDEO_API_RampingMode, 2);
             EXPECT_EQ(page.ModeLabels[0]->text(), "Sensitive");
         }},
        {"TrackBar3", [&] { page.ModeTrackBars[1]->setValue(1); },
         [&] {
             EXPECT_EQ(Options_SurroundMode.Value, 1);
             EXPECT_EQ(MORVEX_AUDIOVIDEO_API_SurroundMode, 1);
             EXPECT_EQ(page.ModeLabels[1]->text(), "1");
         }},
        {"TrackBar4", [&] { page.ModeTrackBars[2]->setValue(2); },
         [&] {
             EXPECT_EQ(Options_MODPlaybackMode.Value, 2);
             EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MODPlaybackMode, 2);
             EXPECT_EQ(page.ModeLabels[2]->text(), "FastTracker 2");
         }},
        {"TrackBar5", [&] { page.TrackBar5->setValue(100); },
         [&] {
             EXPECT_EQ(Options_MODPanSeperationLevel.Value, 100);
             EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MODPanSeparation, 100);
             EXPECT_EQ(panCalls, 1);
             EXPECT_EQ(page.Label49->text(), "100");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Settings, page and counters are reset before each case, so no case depends on the ones
        // before it.
        SetDefaultSettings();
        page.FillPage();
        bufferCalls = panCalls = 0;
        c.change();
        c.check();
    }
}

TEST_F(OptionsPages, FillingShowsTheSettingsWithoutStoringOrCallingTheEngine)
{
    // 32000 is not one of the listed rates, so the combo box must select nothing (index -1) and
    // leave the setting as it is.
    Options_DSPSamplingRate.Value = 32000; // not in the list
    Options_CDPlaybackMethod.Value = 1;
    Options_BufferLength.Value = 1500;
    Options_FadeIn_Out_Msecs.Value = 300;
    Options_RampingMode.Value = 0;
    Options_MODPanSeperationLevel.Value = 70;
    // The engine's buffer length differs from the setting, so the later check proves that filling
    // did not copy the setting to the engine or call its setter.
    MORVEX_AUDIOVIDEO_API_BufferLength = 500;
    MORVEX_AUDIOVIDEO_API_FloatSupported = true;
    AudioLibraryPage page(nullptr);
    page.FillPage();
    EXPECT_EQ(page.ComboBox3->currentIndex(), -1);
    EXPECT_EQ(page.ComboBox3->count(), 5);
    EXPECT_EQ(page.ComboBox3->itemText(0), "96000 Hz");
    EXPECT_EQ(page.ComboBox4->currentText(), "Analog Playback");
    EXPECT_EQ(page.TrackBar1->value(), 1500);
    EXPECT_EQ(page.Label40->text(), "1500 ms");
    EXPECT_EQ(page.Label13->text(), "300 ms");
    EXPECT_EQ(page.ModeLabels[0]->text(), "Off");
    EXPECT_EQ(page.Label49->text(), "70");
    EXPECT_EQ(page.Label9->text(), "Supported");
    EXPECT_EQ(bufferCalls + panCalls, 0);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_BufferLength, 500);
    EXPECT_EQ(Options_DSPSamplingRate.Value, 32000);

    // Choosing a listed rate then stores it.
    Q_EMIT page.ComboBox3->activated(2);
    EXPECT_EQ(Options_DSPSamplingRate.Value, 44100);
}

TEST_F(OptionsPages, AnEngineFaultStillStoresTheSetting)
{
    // One setter throws a standard exception and the other an int. The test passes only if neither
    // throw escapes setValue, and the setting and the label are still updated.
    MORVEX_AUDIOVIDEO_API_SetBufferLength = [] { throw std::runtime_error("device gone"); };
    MORVEX_AUDIOVIDEO_API_SetMODPanSeparation = [] { throw 42; };
    AudioLibraryPage page(nullptr);
    page.FillPage();
    page.TrackBar1->setValue(900);
    page.TrackBar5->setValue(20);
    EXPECT_EQ(Options_BufferLength.Value, 900);
    EXPECT_EQ(page.Label40->text(), "900 ms");
    EXPECT_EQ(Options_MODPanSeperationLevel.Value, 20);
}

} // namespace
} // namespace morvex::test
