// Operations over all skinned windows; see skinned_windows.h.
#include "skin/skinned_windows.h"

#include "core/program_globals.h"
#include "core/settings_records.h"
#include "core/settings_store.h"
#include "core/window_helpers.h"
#include "skin/button_panel_closing.h"
#include "skin/skin_bitmaps.h"
#include "skin/skin_canvas_window.h"
#include "skin/skin_control_access.h"
#include "skin/skin_control_table.h"
#include "skin/skin_geometry.h"
#include "skin/skin_loader.h"
#include "skin/skin_unit_template_form.h"
#include "skin/skin_window_layout.h"
#include "skin/skin_window_operations.h"
#include "skin/window_on_screen.h"
#include "skin/window_stacking.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace morvex {
namespace {

// Moves the window to (Left, Top) and gives it the size rounded by its magnet's resize rules.
void SetFormSizeBySkin(TSkinUnitTemplateForm& Window, int Left, int Top, int Width, int Height)
{
    Window.Magnet->RoundSizeToSteps(Width, Height);
    MoveResizeWindow(Window, Left, Top, Width, Height);
}

// The window's top strip by which the user drags it: down to the bottom of its title bar.
int TitleStripHeight(const TSkinUnitTemplateForm& Window)
{
    const SkinLayout layout = LiveSkinLayout();
    if (Window.TitleBarID == Form_NullControl || !layout.Visible(Window.TitleBarID))
        return DefaultTitleStripHeight;
    const SkinRect bar = ControlWindowRect(layout, Window.TitleBarID);
    return bar.height > 0 ? bar.y + bar.height : DefaultTitleStripHeight;
}

std::vector<QRect> ScreenWorkAreas()
{
    std::vector<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        areas.push_back(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas.push_back(screen->availableGeometry());
    return areas;
}

// Every saved position reaches its window here, once the window has its size: where it was
// saved while a screen still shows the window's title bar, else on the nearest screen
// (window_on_screen.h).
void MoveToSavedPlace(TSkinUnitTemplateForm& Window, int Left, int Top)
{
    const QPoint place =
        WindowPlaceOnScreens(QRect(QPoint(Left, Top), Window.size()), TitleStripHeight(Window), ScreenWorkAreas());
    Window.move(place);
    // A move to where the native window already stands (its first place, 0,0) does not reach
    // it, and the window manager would then choose the place itself.
    if (QWindow* handle = Window.windowHandle())
        handle->setPosition(place);
}

// A window the main window can show and hide, with its toggle on the main window and its
// settings.
struct ToggledWindow {
    SkinWindowIndex window;
    MORVEXSkinControls_IDs toggle;
    SettingsVariableBooleanRecord* visible;
    SettingsVariableIntegerRecord* left;
    SettingsVariableIntegerRecord* top;
    SettingsVariableIntegerRecord* width; // null for the equalizer, which has a fixed size
    SettingsVariableIntegerRecord* height;
};

// The controls the equalizer timer changes fifty times a second; each gets a box of its own.
constexpr int CanvasControls[] = {DeckForm_GraphicsEffectsCanvas, EqualizerForm_EQGraphicsEffectsCanvas,
                                  EqualizerForm_EQLeftVolLevelCanvas, EqualizerForm_EQRightVolLevelCanvas};

const ToggledWindow ToggledWindows[] = {
    {swEqualizer, DeckForm_EQButton, &Options_EQVisibleState, &Options_EQLeft, &Options_EQTop, nullptr, nullptr},
    {swPlaylist, DeckForm_PLButton, &Options_PLVisibleState, &Options_PLLeft, &Options_PLTop, &Options_PLWidth,
     &Options_PLHeight},
    {swVisualsScreen, DeckForm_VisExButton, &Options_VisExVisibleState, &Options_VisExLeft, &Options_VisExTop,
     &Options_VisExWidth, &Options_VisExHeight},
    {swDatabase, DeckForm_DBButton, &Options_DBVisibleState, &Options_DBLeft, &Options_DBTop, &Options_DBWidth,
     &Options_DBHeight},
};

struct SliderSetting {
    MORVEXSkinControls_IDs id;
    SettingsVariableIntegerRecord* value;
};

const SliderSetting SliderSettings[] = {
    {DeckForm_BalanceImage, &Options_BalanceButtonCurrValue},
    {DeckForm_PitchImage, &Options_PitchButtonCurrValue},
    {DeckForm_VolumeImage, &Options_VolumeButtonCurrValue},
    {EqualizerForm_EQTempoImage, &Options_EQTempoButton},
    {EqualizerForm_EQSampleRateImage, &Options_EQSampleRateButton},
    {EqualizerForm_EQPreAmpImage, &Options_EQPreAmpButtonCurrValue},
    {EqualizerForm_EQBand1Image, &Options_EQBandButton1CurrValue},
    {EqualizerForm_EQBand2Image, &Options_EQBandButton2CurrValue},
    {EqualizerForm_EQBand3Image, &Options_EQBandButton3CurrValue},
    {EqualizerForm_EQBand4Image, &Options_EQBandButton4CurrValue},
    {EqualizerForm_EQBand5Image, &Options_EQBandButton5CurrValue},
    {EqualizerForm_EQBand6Image, &Options_EQBandButton6CurrValue},
    {EqualizerForm_EQBand7Image, &Options_EQBandButton7CurrValue},
    {EqualizerForm_EQBand8Image, &Options_EQBandButton8CurrValue},
    {EqualizerForm_EQBand9Image, &Options_EQBandButton9CurrValue},
    {EqualizerForm_EQBand10Image, &Options_EQBandButton10CurrValue},
};

struct ToggleSetting {
    MORVEXSkinControls_IDs id;
    SettingsVariableBooleanRecord* state;
};

// Both level meters follow one setting; the right one is only put, the left one collected.
const ToggleSetting ToggleSettings[] = {
    {DeckForm_RepeatButton, &Options_RepeatButtonState},
    {DeckForm_ShuffleButton, &Options_ShuffleButtonState},
    {EqualizerForm_EQLeftVolLevelCanvas, &Options_EQVisualEffectsVolLevelState},
    {EqualizerForm_EQOnButton, &Options_EQOnButtonState},
    {EqualizerForm_EQAutoButton, &Options_EQAutoButtonState},
};

template <class Fn>
void ForEachWindow(const SkinnedWindowSet& windows, Fn&& fn)
{
    for (int i = swDeck; i < swNoWindow; ++i)
        if (TSkinUnitTemplateForm* window = windows[static_cast<SkinWindowIndex>(i)])
            fn(*window, static_cast<SkinWindowIndex>(i));
}

// The five windows of the settings (all but the full-screen bar).
template <class Fn>
void ForEachSettingsWindow(const SkinnedWindowSet& windows, Fn&& fn)
{
    ForEachWindow(windows, [&](TSkinUnitTemplateForm& window, SkinWindowIndex index) {
        if (index != swFullScreen)
            fn(window);
    });
}

void PutToggledWindow(const ToggledWindow& entry, TSkinUnitTemplateForm& window)
{
    // A skin that hides the window's root picture keeps the window closed.
    if (!SkinControlTable[SkinWindowRoots[entry.window]].Visible)
        entry.visible->Value = false;
    SkinControls().SetControlChecked(entry.toggle, entry.visible->Value);
    if (entry.width) {
        const ResizeRules& rules = window.Magnet->Resize;
        if (window.Magnet->ResizeEnabled) {
            entry.width->Value = std::max(entry.width->Value, rules.MinWidth);
            entry.height->Value = std::max(entry.height->Value, rules.MinHeight);
        } else {
            entry.width->Value = rules.MinWidth;
            entry.height->Value = rules.MinHeight;
        }
        SetFormSizeBySkin(window, window.x(), window.y(), entry.width->Value, entry.height->Value);
    }
    MoveToSavedPlace(window, entry.left->Value, entry.top->Value);
    window.setVisible(entry.visible->Value);
}

void CollectToggledWindow(const ToggledWindow& entry, const TSkinUnitTemplateForm& window)
{
    entry.visible->Value = window.isVisible();
    entry.left->Value = window.x();
    entry.top->Value = window.y();
    if (entry.width) {
        entry.width->Value = window.width();
        entry.height->Value = window.height();
    }
}

// Collects, writes and hides: the part of SaveAllSettings the skin loader asks for while the
// previous skin is fully loaded.
void SaveAndHideWindows(const SkinnedWindowSet& windows)
{
    CollectSettingsFromControls(windows);
    SaveDefaultSettingsFile();
    ForEachSettingsWindow(windows, [](TSkinUnitTemplateForm& window) { window.hide(); });
}

} // namespace

TSkinUnitTemplateForm* SkinnedWindowSet::operator[](SkinWindowIndex index) const
{
    switch (index) {
    case swDeck: return Deck;
    case swEqualizer: return Equalizer;
    case swPlaylist: return Playlist;
    case swVisualsScreen: return Visuals;
    case swDatabase: return Library;
    case swFullScreen: return FullScreen;
    case swNoWindow: break;
    }
    return nullptr;
}

SkinnedWindowSet& SkinnedWindows()
{
    static SkinnedWindowSet windows;
    return windows;
}

void InstallSkinnedWindows(const SkinnedWindowSet& Windows)
{
    SkinnedWindows() = Windows;
    ForEachWindow(Windows, [](TSkinUnitTemplateForm& window, SkinWindowIndex) { WatchWindowStacking(window); });
    SkinLoadHooks& hooks = SkinLoaderHooks();
    hooks.saveAllSettings = [] { SaveAndHideWindows(SkinnedWindows()); };
    hooks.layoutWindows = [] { LayoutSkinnedWindows(SkinnedWindows()); };
    hooks.applySettingsToWindows = [] { LoadSettingsIntoWindows(SkinnedWindows()); };
    hooks.invalidateWindows = [] {
        ForEachWindow(SkinnedWindows(), [](TSkinUnitTemplateForm& window, SkinWindowIndex) { window.update(); });
    };
    // A changed control repaints only its rectangle on the window that shows it, or its own box.
    SkinRepaintCallbacks().invalidateControlArea = [](int id) {
        if (TSkinUnitTemplateForm* window = SkinnedWindows()[SkinControlWindow(id)]) {
            if (SkinCanvasWindow* box = window->CanvasWindow(id); box && box->Wanted()) {
                box->ShowChanges();
                return;
            }
            const SkinRect r = ControlWindowRect(LiveSkinLayout(), id);
            window->update(r.x, r.y, r.width, r.height);
        }
    };
}

void SetAllFormsStayOnTop(const SkinnedWindowSet& Windows, bool Flag)
{
    ForEachSettingsWindow(Windows, [Flag](TSkinUnitTemplateForm& window) { window.StayOnTop = Flag; });
}

void LayoutSkinnedWindows(const SkinnedWindowSet& Windows)
{
    ForEachWindow(Windows, [](TSkinUnitTemplateForm& window, SkinWindowIndex index) {
        const SkinWindowLayout layout = SkinLayoutOfWindow(index);
        TMagnet& magnet = *window.Magnet;
        magnet.Resize.MinWidth = layout.clientWidth;
        magnet.Resize.MinHeight = layout.clientHeight;
        magnet.ResizeEnabled = layout.resizeEnabled;
        if (layout.stepsFromSkin) {
            magnet.Resize.XStep = layout.stepX;
            magnet.Resize.YStep = layout.stepY;
        }
        window.ControlSet = FormControlSets[index];
        window.MainImageID = layout.root;
        window.TitleBarID = layout.titleBar;
        window.resize(layout.clientWidth, layout.clientHeight);
        if (layout.stepsFromSkin)
            SetFormSizeBySkin(window, window.x(), window.y(), window.width(), window.height());
    });
    for (const int id : CanvasControls)
        if (TSkinUnitTemplateForm* window = Windows[SkinControlWindow(id)])
            window->CanvasWindowFor(id).Place();
}

void LoadSettingsIntoWindows(const SkinnedWindowSet& Windows)
{
    SetAllFormsStayOnTop(Windows, Options_StayOnTopState.Value);
    if (Windows.Deck) {
        MoveToSavedPlace(*Windows.Deck, Options_DeckLeft.Value, Options_DeckTop.Value);
        Windows.Deck->show();
    }
    for (const ToggledWindow& entry : ToggledWindows)
        if (TSkinUnitTemplateForm* window = Windows[entry.window])
            PutToggledWindow(entry, *window);
    for (const SliderSetting& slider : SliderSettings)
        SkinControls().SetSliderValueAny(slider.id, slider.value->Value);
    // The lists' scroll sliders are stored nowhere: their value is what the knob the skin placed
    // shows, so reading the slider answers what the window draws.
    for (const int id : {PlayListEditorForm_PLScrollImage, CDDatabaseForm_DBScrollImage})
        SkinControls().SetSliderValueAny(id, SkinControls().GetSliderValueFromPosition(id));
    for (const ToggleSetting& toggle : ToggleSettings)
        SkinControls().SetControlChecked(toggle.id, toggle.state->Value);
    SkinControls().SetControlChecked(EqualizerForm_EQRightVolLevelCanvas, Options_EQVisualEffectsVolLevelState.Value);
    UpdateAllMagnets();
}

void CollectSettingsFromControls(const SkinnedWindowSet& Windows)
{
    if (Windows.Deck) {
        Options_DeckLeft.Value = Windows.Deck->x();
        Options_DeckTop.Value = Windows.Deck->y();
    }
    for (const ToggledWindow& entry : ToggledWindows)
        if (const TSkinUnitTemplateForm* window = Windows[entry.window])
            CollectToggledWindow(entry, *window);
    for (const SliderSetting& slider : SliderSettings)
        slider.value->Value = SkinControls().GetControlValue(slider.id);
    for (const ToggleSetting& toggle : ToggleSettings)
        toggle.state->Value = SkinControls().IsControlChecked(toggle.id);
}

void SaveAllSettings(const SkinnedWindowSet& Windows)
{
    const bool skinComplete = SkinLoaded;
    SkinLoaded = false;
    if (FirstSkinLoadPending)
        FirstSkinLoadPending = false;
    else if (skinComplete)
        SaveAndHideWindows(Windows);
    try {
        FreeSkinBitmaps();
        ReadmeLines.clear();
    } catch (...) {
        // The settings are written; a fault while letting the pictures go changes nothing.
    }
}

void CloseOtherButtonPanels(const TSkinUnitTemplateForm* Keep)
{
    const SkinnedWindowSet& windows = SkinnedWindows();
    for (TSkinUnitTemplateForm* window :
         {windows.Deck, windows.Equalizer, windows.Playlist, windows.Visuals, windows.Library, windows.FullScreen})
        if (window && window != Keep)
            CloseButtonPanel(*window, *window->PanelForButtons);
}

} // namespace morvex
