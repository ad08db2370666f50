// Slider conversions and read-out texts of the channel setters; see bass_engine_readouts.h.
#include "engine/bass_engine_readouts.h"

#include "core/rounding.h"

namespace morvex {

float VolumeToFactor(int32_t Value)
{
    return static_cast<float>(Value) / 100.0f;
}

float BalanceToPan(int32_t Value)
{
    // Slider 0 gives -1 (full left), 50 gives 0 and 100 gives +1.
    return static_cast<float>(Value - 50) * 2.0f / 100.0f;
}

float PitchToSemitones(int32_t Value)
{
    return static_cast<float>(Value - 50) * 0.48f;
}

float TempoToPercent(int32_t Value)
{
    return static_cast<float>(Value - 50) * 1.9f;
}

// Above 50 the rate rises toward double, and below 50 it falls toward half. With 44100 Hz, 75
// gives 44100 * 150 / 100 = 66150 and 25 gives 44100 * 75 / 100 = 33075.
float SampleRateToHz(int32_t Value, uint32_t Frequency)
{
    const float f = static_cast<float>(Frequency);
    if (Value > 50)
        return f * static_cast<float>(2 * Value) / 100.0f;
    if (Value < 50)
        return f * static_cast<float>(Value + 50) / 100.0f;
    return f;
}

QString VolumeReadOut(float Factor)
{
    // Factor 0.78 is scaled back to 78 and rounded half to even, giving "78%". BalanceReadOut
    // works the same way, so pan -1 reads "-100%".
    return QString::number(RoundHalfEven(Factor * 100.0f)) + QStringLiteral("%");
}

QString BalanceReadOut(float Pan)
{
    return QString::number(RoundHalfEven(Pan * 100.0f)) + QStringLiteral("%");
}

QString PitchReadOut(float Semitones)
{
    return QString::number(RoundHalfEven(Semitones)) + QStringLiteral(" semitones");
}

QString TempoReadOut(float Percent)
{
    return QString::number(RoundHalfEven(Percent)) + QStringLiteral("%");
}

QString SampleRateReadOut(float Hz)
{
    return QString::number(RoundHalfEven(Hz)) + QStringLiteral("Hz");
}

} // namespace morvex
