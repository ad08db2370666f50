// Settings on and off the skinned windows: window sizes from the settings against the skin's
// minimum and resize switch, saved places off the screen, hidden roots, stay-on-top, and the
// saves that must write nothing.
#include "core/program_globals.h"
#include "core/settings_store.h"
#include "skin/skin_control_table.h"
#include "skin/skin_loader.h"
#include "skin/skin_parameters.h"
#include "skin/skin_unit_template_form.h"
#include "skin/skinned_windows.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace morvex {
namespace {

class SkinnedWindowsTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetDefaultSettings();
        FillDefaultSkinControls();
        BuildFormControlSets();
        SkinParameters = SkinParametersRecord();
        SkinParameters.PlaylistEditorForm_ResizingEnabled = 1;
        for (auto& window : owned)
            window = std::make_unique<TSkinUnitTemplateForm>();
        windows = {owned[0].get(), owned[1].get(), owned[2].get(), owned[3].get(), owned[4].get(), owned[5].get()};
        LayoutSkinnedWindows(windows);
    }
    void TearDown() override
    {
        SkinLoaded = false;
        FirstSkinLoadPending = false;
    }

    test::TempProgramFolder folder;
    test::UiRecorder ui;
    std::array<std::unique_ptr<TSkinUnitTemplateForm>, 6> owned;
    SkinnedWindowSet windows;
};

TEST_F(SkinnedWindowsTest, LayoutGivesEachWindowItsSkinSizeSetAndRules)
{
    EXPECT_EQ(windows.Playlist->MainImageID, PlayListEditorForm_PLMainImage);
    EXPECT_EQ(windows.Playlist->TitleBarID, PlayListEditorForm_PLTitleBarMainImage);
    EXPECT_EQ(windows.Playlist->ControlSet, FormControlSets[swPlaylist]);
    EXPECT_TRUE(windows.Playlist->Magnet->ResizeEnabled);
    EXPECT_EQ(windows.Playlist->Magnet->Resize.XStep, 25);
    EXPECT_EQ(windows.Playlist->Magnet->Resize.YStep, 26);
    EXPECT_FALSE(windows.Deck->Magnet->ResizeEnabled);
    EXPECT_EQ(windows.Deck->size(), QSize(300, 130));
    EXPECT_EQ(windows.Deck->Magnet->Resize.MinWidth, 300);
}

TEST_F(SkinnedWindowsTest, StoredSizesMeetTheSkinsMinimumOrItsFixedSize)
{
    Options_PLWidth.Value = 10;   // under the minimum: raised
    Options_PLHeight.Value = 400; // 15.4 steps of 26
    Options_DBWidth.Value = 600;  // the library is fixed in this skin: its own size
    Options_DBHeight.Value = 260;
    Options_PLLeft.Value = -40; // positions are taken as they stand
    Options_StayOnTopState.Value = true;
    SkinControlTable[VisualsScreenForm_VisExMainImage].Visible = false;

    LoadSettingsIntoWindows(windows);

    EXPECT_EQ(windows.Playlist->geometry(), QRect(-40, 300, 300, 390));
    EXPECT_EQ(Options_PLWidth.Value, 300);
    EXPECT_EQ(windows.Library->size(), QSize(300, 130));
    EXPECT_EQ(Options_DBWidth.Value, 300);
    EXPECT_EQ(Options_DBHeight.Value, 130);
    // A skin without the visuals screen's picture keeps that window and its toggle off.
    EXPECT_FALSE(windows.Visuals->isVisible());
    EXPECT_FALSE(Options_VisExVisibleState.Value);
    EXPECT_EQ(SkinControlTable[DeckForm_VisExButton].ToggleState, meMouseNOTClicked);
    EXPECT_TRUE(windows.Equalizer->isVisible());
    EXPECT_EQ(SkinControlTable[DeckForm_EQButton].ToggleState, meMouseClicked);
    EXPECT_TRUE(windows.Deck->StayOnTop);
    EXPECT_TRUE(windows.Library->StayOnTop);
    EXPECT_FALSE(windows.FullScreen->StayOnTop);
}

TEST_F(SkinnedWindowsTest, AWindowSavedWhereNoScreenShowsItsTitleBarOpensOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Options_DeckLeft.Value = area.left() - 2000; // its monitor unplugged
    Options_DeckTop.Value = area.top() - 1500;
    Options_EQLeft.Value = area.right() - 10; // ten pixels of its title bar left on the screen
    Options_EQTop.Value = area.top() + 40;
    Options_DBLeft.Value = area.left() - 250; // fifty pixels of its title bar on the screen
    Options_DBTop.Value = area.top() + 60;
    Options_PLTop.Value = area.top() - 12; // 8 rows of its 20-pixel title bar on the screen

    LoadSettingsIntoWindows(windows);

    EXPECT_EQ(windows.Deck->pos(), area.topLeft());
    EXPECT_EQ(windows.Equalizer->pos(),
              QPoint(area.left() + area.width() - windows.Equalizer->width(), area.top() + 40));
    EXPECT_EQ(windows.Library->pos(), QPoint(area.left() - 250, area.top() + 60));
    EXPECT_EQ(windows.Playlist->pos(), QPoint(Options_PLLeft.Value, area.top() - 12));
}

TEST_F(SkinnedWindowsTest, SavesWriteNothingBeforeTheFirstLoadOrWithoutACompleteSkin)
{
    LoadSettingsIntoWindows(windows);
    ASSERT_TRUE(windows.Deck->isVisible());
    const QString file = SettingsFileName();

    // The first call clears the flag and saves nothing; the windows stay.
    FirstSkinLoadPending = true;
    SkinLoaded = true;
    SaveAllSettings(windows);
    EXPECT_FALSE(FirstSkinLoadPending);
    EXPECT_FALSE(SkinLoaded);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(windows.Deck->isVisible());

    // No complete skin (a load failed and its fallback too): nothing of the controls is saved.
    SaveAllSettings(windows);
    EXPECT_FALSE(QFile::exists(file));

    SkinLoaded = true;
    windows.Deck->move(123, 45);
    SaveAllSettings(windows);
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(IniFile(file).ReadString("Settings", "Options_DeckLeft", ""), "123");
    EXPECT_FALSE(windows.Deck->isVisible());
    EXPECT_FALSE(windows.Equalizer->isVisible());
}

TEST_F(SkinnedWindowsTest, StayOnTopChangesTheLevelInPlace)
{
    TSkinUnitTemplateForm& window = *windows.Equalizer;
    window.move(321, 123);
    window.show();
    window.StayOnTop = true;
    SetFormLevelByFlag(window);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isVisible()); // not re-created, hidden or moved
    EXPECT_EQ(window.pos(), QPoint(321, 123));
    EXPECT_TRUE(window.Magnet->Active());
    window.StayOnTop = false;
    SetFormLevelByFlag(window);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isVisible());
    window.hide();
    EXPECT_FALSE(window.Magnet->Active());
}

} // namespace
} // namespace morvex
