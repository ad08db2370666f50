// The visual-effect canvases and the visuals screen's toggles. The visualisation plug-in runs
// in the visuals screen exactly while one canvas has the plug-in effect selected: a canvas click
// moves to the next effect the skin offers there and shows or hides the visuals screen with it;
// the main window's visuals button and the visuals screen's close button go through a simulated
// click on the canvas in use, so all of them take the same way.
#include "windows/click_procedures.h"

#include "core/settings_records.h"
#include "prefs/preferences_pages.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_table.h"
#include "skin/skin_window_operations.h"
#include "windows/deck_form.h"
#include "windows/equalizer_effect_data.h"
#include "windows/visuals_screen_form.h"

namespace morvex {

namespace {

bool VisualsScreenShown()
{
    return VisualsScreenForm && VisualsScreenForm->isVisible();
}

void NextCanvasEffect(MORVEXSkinControls_IDs Canvas, SettingsVariableIntegerRecord& Effect)
{
    Effect.Value = NextVisualEffect(Canvas, static_cast<MORVEXSKIN_VisualEffectsOptions>(Effect.Value));
    const bool plugin = Effect.Value == veSONIQUEVisualEffect;
    SetControlMouseState(DeckForm_VisExButton, plugin ? meMouseClicked : meMouseNOTClicked);
    InvalidateControl(0, DeckForm);
    if (VisualsScreenForm)
        VisualsScreenForm->setVisible(plugin);
}

void GraphicsEffectsCanvasClick()
{
    NextCanvasEffect(DeckForm_GraphicsEffectsCanvas, Options_DeckCurrentVisualEffect);
}

void EQGraphicsEffectsCanvasClick()
{
    NextCanvasEffect(EqualizerForm_EQGraphicsEffectsCanvas, Options_EQCurrentVisualEffect);
}

// The equalizer's canvas when the skin shows it, else the main window's.
MORVEXSkinControls_IDs CanvasInUse()
{
    return SkinControlTable[EqualizerForm_EQGraphicsEffectsCanvas].Visible ? EqualizerForm_EQGraphicsEffectsCanvas
                                                                           : DeckForm_GraphicsEffectsCanvas;
}

SettingsVariableIntegerRecord& EffectOf(MORVEXSkinControls_IDs Canvas)
{
    return Canvas == EqualizerForm_EQGraphicsEffectsCanvas ? Options_EQCurrentVisualEffect
                                                           : Options_DeckCurrentVisualEffect;
}

// From the plug-in effect the canvas click moves on (hiding the screen); from the stereo
// oscilloscope, the effect just before it, to the plug-in (showing it).
void VisExButtonClick()
{
    const MORVEXSkinControls_IDs canvas = CanvasInUse();
    EffectOf(canvas).Value = VisualsScreenShown() ? veSONIQUEVisualEffect : veMORVEXOscilloscopeStereoEffect;
    ClickControlInItsWindow(canvas);
}

void VisExCloseWindowButtonClick()
{
    if (!VisualsScreenShown())
        return;
    SetControlMouseState(DeckForm_VisExButton, meMouseUp);
    const MORVEXSkinControls_IDs canvas = CanvasInUse();
    EffectOf(canvas).Value = veSONIQUEVisualEffect;
    ClickControlInItsWindow(canvas);
}

void VisExMainMenuButtonClick()
{
    ShowPreferencesDialogAtPage(ppVisualPlugins);
}

} // namespace

std::span<const ClickBinding> VisualsClickBindings()
{
    static constexpr ClickBinding bindings[] = {
        {DeckForm_VisExButton, &VisExButtonClick},
        {DeckForm_GraphicsEffectsCanvas, &GraphicsEffectsCanvasClick},
        {EqualizerForm_EQGraphicsEffectsCanvas, &EQGraphicsEffectsCanvasClick},
        {VisualsScreenForm_VisExCloseWindowButton, &VisExCloseWindowButtonClick},
        {VisualsScreenForm_VisExMainMenuButton, &VisExMainMenuButtonClick},
    };
    return bindings;
}

} // namespace morvex
