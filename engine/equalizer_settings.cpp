// Conversions between the equalizer's slider values and the engine's units.
#include "engine/equalizer_settings.h"

#include "core/rounding.h"

namespace morvex {

namespace {

// Indexed by band number 0 to 9, so EqualizerBandText checks the range before reading an entry.
const char* const kBandLabels[10] = {
    "EQ Band 31 Hz:",   "EQ Band 62 Hz:",   "EQ Band 125 Hz:",  "EQ Band 250 Hz:",  "EQ Band 500 Hz:",
    "EQ Band 1000 Hz:", "EQ Band 2000 Hz:", "EQ Band 4000 Hz:", "EQ Band 8000 Hz:", "EQ Band 16000 Hz:",
};

QString PercentText(double fraction)
{
    // The fraction becomes a percentage rounded half to even, so 0.125 gives 12.5, which rounds to
    // "12%", and -1.0 gives "-100%".
    return QString::number(RoundHalfEven(100.0 * fraction)) + QLatin1Char('%');
}

} // namespace

double EqualizerSliderFraction(int32_t SliderValue)
{
    // The subtraction and doubling are integer steps, and dividing by 100.0 makes the result a
    // double, so slider 75 gives 25 * 2 = 50, which is 0.5.
    return (SliderValue - 50) * 2 / 100.0;
}

double EQPreampFactorFor(double PreAmp)
{
    // The two slopes meet at 1.0 when PreAmp is 0, so 0.5 gives 3.0 and -0.5 gives 0.6.
    return PreAmp > 0 ? 1.0 + 4.0 * PreAmp : 1.0 + 0.8 * PreAmp;
}

MORVEX_AUDIOVIDEO_API_EqualizerInfoRecord EqualizerInfoFromSliders(const std::array<int32_t, 12>& SliderValues)
{
    MORVEX_AUDIOVIDEO_API_EqualizerInfoRecord info;
    info.PreAmp = EqualizerSliderFraction(SliderValues[0]);
    // Band i reads slot i + 2, so slot 1 is never read.
    for (size_t i = 0; i < info.Bands.size(); ++i)
        info.Bands[i] = EqualizerSliderFraction(SliderValues[i + 2]);
    return info;
}

QString EqualizerPreampText(double PreAmp)
{
    return QStringLiteral("EQ PreAmp:") + PercentText(PreAmp);
}

QString EqualizerBandText(int Band, double Value)
{
    // A band outside 0 to 9 gives an empty text rather than a label.
    if (Band < 0 || Band >= 10)
        return {};
    return QString::fromLatin1(kBandLabels[Band]) + PercentText(Value);
}

} // namespace morvex
