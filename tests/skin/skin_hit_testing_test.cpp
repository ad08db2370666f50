// The control under a point, slider values from knob positions and back, the record accessors,
// simulated clicks and the panel placement, on the built-in layout put on the live table.
#include "skin/skin_bitmaps.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_table.h"
#include "skin/skin_hit_testing.h"
#include "skin/skin_loader.h"
#include "skin/skin_parameters.h"
#include "skin/skin_slider_values.h"
#include "skin/skin_window_operations.h"
#include "tests/skin/skin_fixtures.h"

#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace morvex {
namespace {

class HitTesting : public ::testing::Test {
protected:
    test::LiveFixtureSkin skin;
    const SkinControlIdSet& deck = FormControlSets[swDeck];

    static void Place(int id, int left, int top, int width, int height)
    {
        StringIdentStructure& c = SkinControlTable[id];
        c.Left = left;
        c.Top = top;
        c.Width = width;
        c.Height = height;
    }
    // A mask as large as the main window, black and white (not grey) except where a test draws.
    static QImage& Mask(SkinPicture picture)
    {
        QImage& mask = SkinBitmap(picture);
        mask = QImage(SkinControlTable[DeckForm_MainImage].Width, SkinControlTable[DeckForm_MainImage].Height,
                      QImage::Format_RGB32);
        mask.fill(qRgb(255, 0, 0));
        return mask;
    }
};

TEST_F(HitTesting, FindsTheHighestQualifyingControl)
{
    const SkinRect title = ControlWindowRect(LiveSkinLayout(), DeckForm_TitleBarImage);
    const SkinRect menu = ControlWindowRect(LiveSkinLayout(), DeckForm_MainMenuButton);
    const SkinRect volume = ControlWindowRect(LiveSkinLayout(), DeckForm_VolumeImage);
    const SkinRect eq = ControlWindowRect(LiveSkinLayout(), DeckForm_EQButton);
    struct Case {
        const char* what;
        int x, y;
        int expected;
    } cases[] = {
        // The title bar's kind is passed over: the root answers and the press drags the window.
        {"title bar", title.x + title.width / 2, title.y + 1, DeckForm_MainImage},
        {"window button on the title bar", menu.x + 1, menu.y + 1, DeckForm_MainMenuButton},
        // The knob lies over its track: the track is found.
        {"knob", volume.x + 2, volume.y + 2, DeckForm_VolumeImage},
        {"toggle", eq.x, eq.y, DeckForm_EQButton},
        {"just outside the toggle", eq.x + eq.width, eq.y, DeckForm_MainImage},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindControlAt(deck, DeckForm_MainImage, c.x, c.y), c.expected) << c.what;

    // Two overlapping buttons: the higher id wins; hidden, it lets the lower one through.
    Place(DeckForm_StopButton, eq.x, eq.y, 10, 10);
    EXPECT_EQ(FindControlAt(deck, DeckForm_MainImage, eq.x + 1, eq.y + 1), DeckForm_EQButton);
    SkinControlTable[DeckForm_EQButton].Visible = false;
    EXPECT_EQ(FindControlAt(deck, DeckForm_MainImage, eq.x + 1, eq.y + 1), DeckForm_StopButton);
}

TEST_F(HitTesting, PanelItemsAreFoundOnlyOnTheirOwnPanel)
{
    // Panel items lie in the playlist's set too; its own hit test never finds them.
    const SkinControlIdSet& playlist = FormControlSets[swPlaylist];
    const StringIdentStructure& item = SkinControlTable[PlayListEditorForm_PLAddDirButton];
    const int panel = PlayListEditorForm_PLPanel1;
    const int x = SkinControlTable[panel].Left + item.Left + 1, y = SkinControlTable[panel].Top + item.Top + 1;
    EXPECT_EQ(FindControlAt(playlist, PlayListEditorForm_PLMainImage, x, y), PlayListEditorForm_PLMainImage);
    EXPECT_EQ(FindControlAt(PanelControlSets[0], panel, x, y), PlayListEditorForm_PLAddDirButton);
    EXPECT_EQ(FindControlAt(PanelControlSets[0], PlayListEditorForm_PLPanel2, x, y), PlayListEditorForm_PLPanel2);
}

TEST_F(HitTesting, MaskedSlidersAreHitOnlyOnGreyMaskPixels)
{
    SkinParameters.MORVEXSkin_UseMaskedSliderControls = 1;
    QImage& mask = Mask(SkinPicture::Deck_VolumeBarMask);
    const SkinRect r = ControlWindowRect(LiveSkinLayout(), DeckForm_VolumeImage);
    mask.setPixel(r.x + 3, r.y + 3, qRgb(40, 40, 40));
    EXPECT_EQ(FindControlAt(deck, DeckForm_MainImage, r.x + 3, r.y + 3), DeckForm_VolumeImage);
    EXPECT_EQ(FindControlAt(deck, DeckForm_MainImage, r.x + 4, r.y + 3), DeckForm_MainImage);
    // The mask decides alone inside the rectangle; outside it nothing is hit, and a mask
    // smaller than the window is never read past its edge.
    mask.setPixel(r.x + r.width + 2, r.y, qRgb(9, 9, 9));
    EXPECT_FALSE(HitTestControlMask(DeckForm_VolumeImage, r.x + r.width + 2, r.y));
    mask = mask.copy(0, 0, r.x + 2, r.y + 2);
    EXPECT_FALSE(HitTestControlMask(DeckForm_VolumeImage, r.x + 3, r.y + 3));
    // Off, the rectangle counts again.
    SkinParameters.MORVEXSkin_UseMaskedSliderControls = 0;
    EXPECT_EQ(FindControlAt(deck, DeckForm_MainImage, r.x + 4, r.y + 3), DeckForm_VolumeImage);
}

TEST_F(HitTesting, SliderValuesAndKnobPositionsConvertBothWays)
{
    // A horizontal track 164 pixels wide at window x 68.
    Place(DeckForm_PosBarImage, 68, 60, 164, 10);
    SetSliderValue(DeckForm_PosBarImage, 50);
    EXPECT_EQ(SkinControlTable[DeckForm_PosBarImage].PosX, 150);
    EXPECT_EQ(GetSliderValueFromPosition(DeckForm_PosBarImage), 50);
    EXPECT_EQ(SkinControlTable[DeckForm_PosBarImage].Value, 50);

    struct Case {
        bool vertical;
        int offset; // knob position relative to the track's start
        int value;
    } cases[] = {
        {false, 1, 0},     {false, 59, 100}, {false, 30, 50}, {false, -40, 0},
        {false, 500, 100}, {true, 0, 100},   {true, 60, 0},   {true, 15, 75},
    };
    for (const Case& c : cases) {
        Place(DeckForm_BalanceImage, 20, 30, 60, 60);
        SkinControlTable[DeckForm_BalanceImage].Vertical = c.vertical;
        const int start = c.vertical ? 30 : 20;
        SkinControlTable[DeckForm_BalanceImage].PosX = c.vertical ? 0 : start + c.offset;
        SkinControlTable[DeckForm_BalanceImage].PosY = c.vertical ? start + c.offset : 0;
        EXPECT_EQ(GetSliderValueFromPosition(DeckForm_BalanceImage), c.value)
            << (c.vertical ? "vertical " : "horizontal ") << c.offset;
    }

    // A track of odd length: every value's knob away from the snapping ends reads back a value
    // drawn at the same place, and the centre knob reads the centre value (a balance dragged to
    // its centre mark is 0 %).
    for (const bool vertical : {false, true}) {
        Place(DeckForm_BalanceImage, 238, 95, 61, 61);
        SkinControlTable[DeckForm_BalanceImage].Vertical = vertical;
        for (int v = 0; v <= 100; ++v) {
            SetSliderValue(DeckForm_BalanceImage, v);
            const int knob =
                vertical ? SkinControlTable[DeckForm_BalanceImage].PosY : SkinControlTable[DeckForm_BalanceImage].PosX;
            const int start = vertical ? 95 : 238;
            if (knob < start + 2 || knob > start + 61 - 2)
                continue;
            const int back = GetSliderValueFromPosition(DeckForm_BalanceImage);
            SetSliderValue(DeckForm_BalanceImage, back);
            EXPECT_EQ(vertical ? SkinControlTable[DeckForm_BalanceImage].PosY
                               : SkinControlTable[DeckForm_BalanceImage].PosX,
                      knob)
                << v;
            if (v == 50) {
                EXPECT_EQ(back, 50) << (vertical ? "vertical" : "horizontal");
            }
        }
    }
    SkinControlTable[DeckForm_BalanceImage].Vertical = false;

    // Values are clamped; a hidden slider keeps its knob but the value still goes to a track;
    // with no skin loaded nothing moves and the stored value is read back.
    SetSliderValue(DeckForm_PosBarImage, 250);
    EXPECT_EQ(SkinControlTable[DeckForm_PosBarImage].PosX, 68 + 164);
    SkinControlTable[DeckForm_PosBarImage].Visible = false;
    SetSliderValue(DeckForm_PosBarImage, 0);
    EXPECT_EQ(SkinControlTable[DeckForm_PosBarImage].PosX, 68 + 164);
    EXPECT_EQ(GetSliderValueFromPosition(DeckForm_PosBarImage), 0);
    SkinLoaded = false;
    SkinControlTable[DeckForm_PosBarImage].Visible = true;
    SetSliderValue(DeckForm_PosBarImage, 40);
    EXPECT_EQ(SkinControlTable[DeckForm_PosBarImage].Value, 0);
    // A track of no length never divides by it.
    SkinLoaded = true;
    Place(DeckForm_BalanceImage, 20, 30, 0, 0);
    SetSliderValue(DeckForm_BalanceImage, 70);
    EXPECT_EQ(GetSliderValueFromPosition(DeckForm_BalanceImage),
              SkinControlTable[DeckForm_BalanceImage].Vertical ? 100 : 0);
}

TEST_F(HitTesting, MaskedSliderValuesFollowTheGreyLevels)
{
    SkinParameters.MORVEXSkin_UseMaskedSliderControls = 1;
    QImage& mask = Mask(SkinPicture::Deck_VolumeBarMask);
    const SkinRect r = ControlWindowRect(LiveSkinLayout(), DeckForm_VolumeImage);
    // A path of levels down the track: black at the top two rows, then brighter downwards.
    mask.setPixel(r.x + 1, r.y, qRgb(0, 0, 0));
    mask.setPixel(r.x + 5, r.y + 1, qRgb(0, 0, 0));
    mask.setPixel(r.x + 2, r.y + 10, qRgb(128, 128, 128));
    mask.setPixel(r.x + 2, r.y + 20, qRgb(200, 200, 200));
    mask.setPixel(r.x + 2, r.y + 30, qRgb(200, 200, 200));
    mask.setPixel(r.x + 2, r.y + 40, qRgb(255, 255, 255));

    struct Case {
        int value;
        int x, y;
    } cases[] = {
        {100, r.x + 2, r.y + 40}, // brightest
        {0, r.x + 5, r.y + 1},    // the last black pixel in scan order
        {78, r.x + 2, r.y + 30},  // level <= 200: the last of the two 200s
        {50, r.x + 2, r.y + 10},  // threshold 129
    };
    for (const Case& c : cases) {
        SetSliderValueAny(DeckForm_VolumeImage, c.value);
        EXPECT_EQ(SkinControlTable[DeckForm_VolumeImage].PosX, c.x) << c.value;
        EXPECT_EQ(SkinControlTable[DeckForm_VolumeImage].PosY, c.y) << c.value;
        EXPECT_EQ(SkinControlTable[DeckForm_VolumeImage].Value, c.value);
    }
    // Back from the position: level 128 gives 51, 255 gives 101, a coloured pixel the stored value.
    SetControlPosition(DeckForm_VolumeImage, r.x + 2, r.y + 10);
    EXPECT_EQ(GetSliderValueFromPosition(DeckForm_VolumeImage), 51);
    SetControlPosition(DeckForm_VolumeImage, r.x + 2, r.y + 40);
    EXPECT_EQ(GetSliderValueFromPosition(DeckForm_VolumeImage), 101);
    SetControlPosition(DeckForm_VolumeImage, r.x + 3, r.y + 40);
    EXPECT_EQ(GetSliderValueFromPosition(DeckForm_VolumeImage), SkinControlTable[DeckForm_VolumeImage].Value);
    // No grey pixel: the knob keeps its position.
    mask.fill(qRgb(255, 0, 0));
    SetSliderValueAny(DeckForm_VolumeImage, 30);
    EXPECT_EQ(SkinControlTable[DeckForm_VolumeImage].PosX, r.x + 3);
    EXPECT_EQ(SkinControlTable[DeckForm_VolumeImage].Value, 30);
}

TEST_F(HitTesting, SteppingAndSettingRunTheClickProcedure)
{
    std::vector<int> clicks;
    SkinControlTable[DeckForm_VolumeImage].OnClick = [&] { clicks.push_back(GetControlValue(DeckForm_VolumeImage)); };
    SetControlValue(DeckForm_VolumeImage, 98);
    StepControlValue(DeckForm_VolumeImage, 0, 100, 5);
    StepControlValue(DeckForm_VolumeImage, 0, 100, 5);
    EXPECT_EQ(clicks, (std::vector<int>{100, 100}));
    StepControlValue(DeckForm_VolumeImage, 0, 100, 0);
    EXPECT_EQ(clicks.size(), 2u);
    SetControlValue(DeckForm_VolumeImage, 3);
    StepControlValue(DeckForm_VolumeImage, 0, 100, -5);
    EXPECT_EQ(clicks.back(), 0);
    // A value already beyond the bound in the step's direction stays.
    SetControlValue(DeckForm_VolumeImage, 120);
    StepControlValue(DeckForm_BalanceImage, 0, 100, 5); // no procedure bound: nothing runs
    StepControlValue(DeckForm_VolumeImage, 0, 100, 5);
    EXPECT_EQ(clicks.back(), 100); // the setter clamps to 0..100

    SetControlValueAndExecute(DeckForm_VolumeImage, 0, 100, 150);
    EXPECT_EQ(clicks.back(), 100);
    SetControlValueAndExecute(DeckForm_VolumeImage, 10, 90, -4);
    EXPECT_EQ(clicks.back(), 10);
}

TEST_F(HitTesting, RecordAccessorsKeepThePressAndToggleRules)
{
    SetControlToggleState(DeckForm_RepeatButton, meMouseNOTClicked);
    SetControlMouseState(DeckForm_RepeatButton, meMouseUp);
    EXPECT_TRUE(IsControlChecked(DeckForm_RepeatButton));
    SetControlMouseState(DeckForm_RepeatButton, meMouseUp);
    EXPECT_FALSE(IsControlChecked(DeckForm_RepeatButton));
    SetControlMouseState(DeckForm_RepeatButton, meMouseDown);
    EXPECT_EQ(GetControlToggleState(DeckForm_RepeatButton), meMouseNOTClicked);
    SetControlToggleState(DeckForm_RepeatButton, meMouseDblClick);
    EXPECT_FALSE(IsControlChecked(DeckForm_RepeatButton));
    SetControlMouseState(DeckForm_RepeatButton, meMouseUp); // any state but off turns off
    EXPECT_EQ(GetControlToggleState(DeckForm_RepeatButton), meMouseNOTClicked);
    SetControlChecked(DeckForm_RepeatButton, true);
    EXPECT_EQ(GetControlToggleState(DeckForm_RepeatButton), meMouseClicked);

    SetControlText(DeckForm_KbpsTextWindow, "128");
    SetControlHint(DeckForm_KbpsTextWindow, "source");
    EXPECT_EQ(GetControlText(DeckForm_KbpsTextWindow), "128");
    EXPECT_EQ(GetControlHint(DeckForm_KbpsTextWindow), "source");
    SetControlValue(DeckForm_KbpsTextWindow, -7);
    EXPECT_EQ(GetControlValue(DeckForm_KbpsTextWindow), -7);
}

// Records the clicks it gets and answers them with the hit test, as a skinned window does.
class ClickRecorder : public QWidget {
public:
    std::vector<std::pair<QEvent::Type, QPoint>> events;
    int hit = -1;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        events.push_back({e->type(), e->position().toPoint()});
        hit = FindControlAt(FormControlSets[swDeck], DeckForm_MainImage, e->position().toPoint().x(),
                            e->position().toPoint().y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override { events.push_back({e->type(), e->position().toPoint()}); }
};

TEST_F(HitTesting, SimulatedClicksPressAndReleaseInsideTheControl)
{
    ClickRecorder window;
    window.resize(300, 130);
    ClickSkinControl(DeckForm_EQButton, &window);
    const SkinRect eq = ControlWindowRect(LiveSkinLayout(), DeckForm_EQButton);
    ASSERT_EQ(window.events.size(), 2u);
    EXPECT_EQ(window.events[0], std::make_pair(QEvent::MouseButtonPress, QPoint(eq.x + 1, eq.y + 1)));
    EXPECT_EQ(window.events[1].first, QEvent::MouseButtonRelease);
    EXPECT_EQ(window.hit, DeckForm_EQButton);

    // A control on a parent (the menu button on the title bar) is clicked at its window place;
    // a panel item at its place on the panel.
    ClickSkinControl(DeckForm_MainMenuButton, &window);
    EXPECT_EQ(window.hit, DeckForm_MainMenuButton);
    ClickSkinControlInPanel(PlayListEditorForm_PLAddDirButton, &window);
    const StringIdentStructure& item = SkinControlTable[PlayListEditorForm_PLAddDirButton];
    EXPECT_EQ(window.events.back().second, QPoint(item.Left + 1, item.Top + 1));
}

TEST_F(HitTesting, PanelsArePlacedOverTheirMenuButtons)
{
    QWidget panel, paintBox(&panel);
    std::vector<QWidget*> repainted;
    SkinRepaintCallbacks().invalidateWindow = [&](QWidget* w) { repainted.push_back(w); };
    MORVEXSkinControls_IDs panelId = Form_NullControl;
    SkinControlIdSet items;
    PlaceWindowOnControl(PlayListEditorForm_PLMenu3Buttons, panelId, items, &paintBox, &panel);
    SkinRepaintCallbacks() = {};

    const SkinRect button = ControlWindowRect(LiveSkinLayout(), PlayListEditorForm_PLMenu3Buttons);
    const StringIdentStructure& p = SkinControlTable[PlayListEditorForm_PLPanel3];
    EXPECT_EQ(panel.geometry(), QRect(button.x + p.Left, button.y + p.Top, p.Width, p.Height));
    EXPECT_EQ(paintBox.geometry(), QRect(0, 0, p.Width, p.Height));
    EXPECT_EQ(panelId, PlayListEditorForm_PLPanel3);
    EXPECT_EQ(items, PanelControlSets[2]);
    EXPECT_TRUE(items.test(PlayListEditorForm_PLSelectNoneFilesButton));
    EXPECT_EQ(repainted, std::vector<QWidget*>{&panel});

    // The library's menu buttons link to themselves: an empty panel.
    PlaceWindowOnControl(CDDatabaseForm_DBMenu1Buttons, panelId, items, &paintBox, &panel);
    EXPECT_EQ(panelId, CDDatabaseForm_DBMenu1Buttons);
    EXPECT_TRUE(items.none());
}

} // namespace
} // namespace morvex
