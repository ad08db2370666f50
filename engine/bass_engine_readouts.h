// Slider values (0..100, 50 neutral) turned into the channel attribute units of the BASS engine,
// and the read-out texts shown beside the sliders. The conversions run in 32-bit floating point
// and the texts round halves to the even neighbour, so the read-outs match the player's own.
#pragma once

#include <QString>
#include <cstdint>

namespace morvex {

float VolumeToFactor(int32_t Value);   // v / 100: 0 .. 1
float BalanceToPan(int32_t Value);     // (v - 50) * 2 / 100: -1 .. +1
float PitchToSemitones(int32_t Value); // (v - 50) * 0.48: -24 .. +24
float TempoToPercent(int32_t Value);   // (v - 50) * 1.9: -95 .. +95
// F * 2v / 100 above 50, F * (v + 50) / 100 below, F at 50: F/2 .. 2F.
float SampleRateToHz(int32_t Value, uint32_t Frequency);

// "78%", "-100%", "24 semitones", "-95%", "88200Hz".
QString VolumeReadOut(float Factor);
QString BalanceReadOut(float Pan);
QString PitchReadOut(float Semitones);
QString TempoReadOut(float Percent);
QString SampleRateReadOut(float Hz);

} // namespace morvex
