// The click procedures of the equalizer window: its switches and sliders hand their state to the
// engine, the two level meters switch together, and its close button releases the main
// window's equalizer toggle. Its effect canvas is in click_procedures_visuals.cpp.
#include "windows/click_procedures.h"

#include "core/settings_records.h"
#include "core/window_to_front.h"
#include "engine/audio_engine_interface.h"
#include "prefs/preferences_pages.h"
#include "skin/skin_control_accessors.h"
#include "windows/equalizer_controls.h"
#include "windows/equalizer_form.h"
#include "windows/equalizer_presets_form.h"

namespace morvex {

namespace {

void EQMainMenuButtonClick()
{
    ShowPreferencesDialogAtPage(ppDSPPlugins);
}

void EQCloseWindowButtonClick()
{
    CloseWindowThroughToggle(EqualizerForm, DeckForm_EQButton);
}

void EQOnButtonClick()
{
    const bool on = IsControlChecked(EqualizerForm_EQOnButton);
    Options_EQOnButtonState.Value = on;
    MORVEX_AUDIOVIDEO_API_EqualizerEnabled = on;
    MORVEX_AUDIOVIDEO_API_SwitchEqualizer();
    ApplyEqualizer();
}

void EQAutoButtonClick()
{
    const bool on = IsControlChecked(EqualizerForm_EQAutoButton);
    Options_EQAutoButtonState.Value = on;
    MORVEX_AUDIOVIDEO_API_AutoGainEnabled = on;
    MORVEX_AUDIOVIDEO_API_SwitchAutoGain();
}

// A dialog left open and minimized comes back as well.
void EQPresetsButtonClick()
{
    if (EqualizerPresetsForm)
        BringWindowToFront(*EqualizerPresetsForm);
}

void EQTempoImageClick()
{
    StoreValueInCurrentItem(EqualizerForm_EQTempoImage);
    HandSliderValue(EqualizerForm_EQTempoImage, MORVEX_AUDIOVIDEO_API_TempoValue, MORVEX_AUDIOVIDEO_API_SetTempo);
}

void EQSampleRateImageClick()
{
    StoreValueInCurrentItem(EqualizerForm_EQSampleRateImage);
    HandSliderValue(EqualizerForm_EQSampleRateImage, MORVEX_AUDIOVIDEO_API_SampleRateValue,
                    MORVEX_AUDIOVIDEO_API_SetSampleRate);
}

// The pre-amplification and the ten bands: one procedure per slider, so the stored value
// names its own control.
template <MORVEXSkinControls_IDs Slider>
void EQBandImageClick()
{
    StoreValueInCurrentItem(Slider);
    ApplyEqualizer();
}

// One click on either meter switches both.
void EQLeftVolLevelCanvasClick()
{
    SetControlToggleState(EqualizerForm_EQRightVolLevelCanvas,
                          GetControlToggleState(EqualizerForm_EQLeftVolLevelCanvas));
}

void EQRightVolLevelCanvasClick()
{
    SetControlToggleState(EqualizerForm_EQLeftVolLevelCanvas,
                          GetControlToggleState(EqualizerForm_EQRightVolLevelCanvas));
}

} // namespace

std::span<const ClickBinding> EqualizerClickBindings()
{
    static constexpr ClickBinding bindings[] = {
        {EqualizerForm_EQMainMenuButton, &EQMainMenuButtonClick},
        {EqualizerForm_EQCloseWindowButton, &EQCloseWindowButtonClick},
        {EqualizerForm_EQOnButton, &EQOnButtonClick},
        {EqualizerForm_EQAutoButton, &EQAutoButtonClick},
        {EqualizerForm_EQPresetsButton, &EQPresetsButtonClick},
        {EqualizerForm_EQTempoImage, &EQTempoImageClick},
        {EqualizerForm_EQSampleRateImage, &EQSampleRateImageClick},
        {EqualizerForm_EQPreAmpImage, &EQBandImageClick<EqualizerForm_EQPreAmpImage>},
        {EqualizerForm_EQBand1Image, &EQBandImageClick<EqualizerForm_EQBand1Image>},
        {EqualizerForm_EQBand2Image, &EQBandImageClick<EqualizerForm_EQBand2Image>},
        {EqualizerForm_EQBand3Image, &EQBandImageClick<EqualizerForm_EQBand3Image>},
        {EqualizerForm_EQBand4Image, &EQBandImageClick<EqualizerForm_EQBand4Image>},
        {EqualizerForm_EQBand5Image, &EQBandImageClick<EqualizerForm_EQBand5Image>},
        {EqualizerForm_EQBand6Image, &EQBandImageClick<EqualizerForm_EQBand6Image>},
        {EqualizerForm_EQBand7Image, &EQBandImageClick<EqualizerForm_EQBand7Image>},
        {EqualizerForm_EQBand8Image, &EQBandImageClick<EqualizerForm_EQBand8Image>},
        {EqualizerForm_EQBand9Image, &EQBandImageClick<EqualizerForm_EQBand9Image>},
        {EqualizerForm_EQBand10Image, &EQBandImageClick<EqualizerForm_EQBand10Image>},
        {EqualizerForm_EQLeftVolLevelCanvas, &EQLeftVolLevelCanvasClick},
        {EqualizerForm_EQRightVolLevelCanvas, &EQRightVolLevelCanvasClick},
    };
    return bindings;
}

} // namespace morvex
