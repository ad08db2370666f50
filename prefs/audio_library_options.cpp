// The "Audio Library Options" page's settings; see audio_library_options.h.
#include "prefs/audio_library_options.h"

#include "engine/audio_engine_interface.h"
#include "engine/engine_registry.h"

namespace morvex {

namespace {

// A fault of the engine while it takes a new value is not the user's concern: the setting is
// stored all the same.
template <class Fn>
void CallEngineGuarded(Fn call)
{
    // Every exception the engine call throws, of any type, is caught and dropped, so the caller
    // goes on to store the setting and return its value text.
    try {
        call();
    } catch (...) {
    }
}

} // namespace

QStringList SamplingRateItems()
{
    QStringList items;
    // The items follow the table's order, so an item's index is also its index into
    // DSPSamplingRates; SamplingRateItemIndex and StoreSamplingRate rely on this, e.g. item 2 is
    // "44100 Hz" and stores 44100.
    for (int32_t rate : DSPSamplingRates)
        items << QString::number(rate) + QStringLiteral(" Hz");
    return items;
}

int SamplingRateItemIndex(int32_t Rate)
{
    // A linear search of the five rates; a stored rate missing from the table gives -1, which the
    // page passes to setCurrentIndex to show no item.
    for (size_t i = 0; i < DSPSamplingRates.size(); ++i)
        if (DSPSamplingRates[i] == Rate)
            return int(i);
    return -1;
}

bool StoreSamplingRate(int Index)
{
    // An index of -1 (no current item) or one past the fifth rate stores nothing and gives false,
    // so the page shows no note.
    if (Index < 0 || Index >= int(DSPSamplingRates.size()))
        return false;
    // Only the setting changes here; no engine copy or engine call is touched, since the rate is
    // used from the next start.
    Options_DSPSamplingRate.Value = DSPSamplingRates[size_t(Index)];
    return true;
}

QString SamplingRateChangedText(int32_t Rate)
{
    return QString::number(Rate) + QStringLiteral(" Hz is used from the next start of the player.");
}

QStringList CDPlaybackMethodItems()
{
    return {QStringLiteral("Digital Playback"), QStringLiteral("Analog Playback")};
}

void StoreCDPlaybackMethod(int Index)
{
    // The index is written as it comes, without a range check, to both the setting and the
    // engine's copy.
    Options_CDPlaybackMethod.Value = Index;
    MORVEX_AUDIOVIDEO_API_CDPlaybackMethod = Index;
}

QString MillisecondsText(int Position)
{
    return QString::number(Position) + QStringLiteral(" ms");
}

QString StoreBufferLength(int Position)
{
    // The engine's copy is written before SetBufferLength, which takes no argument; the setting is
    // stored after it even when that call threw.
    MORVEX_AUDIOVIDEO_API_BufferLength = Position;
    CallEngineGuarded([] { MORVEX_AUDIOVIDEO_API_SetBufferLength(); });
    Options_BufferLength.Value = Position;
    return MillisecondsText(Position);
}

QString StoreFadePeriod(int Position)
{
    // The fade period only goes to the engine's copy and the setting; no engine call follows.
    MORVEX_AUDIOVIDEO_API_FadeInOutMsecs = Position;
    Options_FadeIn_Out_Msecs.Value = Position;
    return MillisecondsText(Position);
}

void StoreInterpolation(bool Disabled)
{
    Options_NonInterpolatedMixingState.Value = Disabled;
    MORVEX_AUDIOVIDEO_API_NonInterpolatedMixing = Disabled;
}

QString StorePanSeparation(int Position)
{
    // Narrowed to int16_t for the engine's copy; the page's slider range of 0 to 100 fits, and the
    // setting keeps the int.
    MORVEX_AUDIOVIDEO_API_MODPanSeparation = int16_t(Position);
    CallEngineGuarded([] { MORVEX_AUDIOVIDEO_API_SetMODPanSeparation(); });
    Options_MODPanSeperationLevel.Value = Position;
    return QString::number(Position);
}

const std::array<ModuleModeSlider, 3>& ModuleModeSliders()
{
    // Built once, on first use; the page's slot lambdas hold references to these entries, which a
    // function-local static keeps alive for the rest of the program.
    static const std::array<ModuleModeSlider, 3> sliders{{
        {"TrackBar2",
         "Ramping Mode : ",
         {"Off", "Normal", "Sensitive"},
         &Options_RampingMode,
         &MORVEX_AUDIOVIDEO_API_RampingMode},
        {"TrackBar3",
         "Surround Mode : ",
         {"Off", "1", "2"},
         &Options_SurroundMode,
         &MORVEX_AUDIOVIDEO_API_SurroundMode},
        {"TrackBar4",
         "Playback Mode : ",
         {"Normal", "Protracker 1", "FastTracker 2"},
         &Options_MODPlaybackMode,
         &MORVEX_AUDIOVIDEO_API_MODPlaybackMode},
    }};
    return sliders;
}

QString ModuleModeLabel(const ModuleModeSlider& Slider, int Position)
{
    // A position outside 0 to 2, such as one from a stored setting, gives an empty label instead
    // of an index past Labels.
    if (Position < 0 || Position >= int(Slider.Labels.size()))
        return QString();
    return QString::fromLatin1(Slider.Labels[size_t(Position)]);
}

QString StoreModuleMode(const ModuleModeSlider& Slider, int Position)
{
    *Slider.Engine = int16_t(Position);
    // The setting takes the already narrowed engine value, so both hold the same number; e.g.
    // position 2 stores 2 in each.
    Slider.Setting->Value = *Slider.Engine;
    return ModuleModeLabel(Slider, Position);
}

QString AudioLibraryVersionText()
{
    // The version text of the registry's entry 1, turned into a QString.
    return MORVEX_AUDIOVIDEO_API_AudioAPIRegistry[1].Version;
}

QString FloatSupportText()
{
    return MORVEX_AUDIOVIDEO_API_FloatSupported ? QStringLiteral("Supported") : QStringLiteral("Unsupported");
}

} // namespace morvex
