// The BASS engine's effects on the playing channel: the DSP chain (plug-in bridge 5, automatic
// gain 4, equalizer 3, fade 2, WAV writer 1), the switch procedures that put them on the channel
// and take them off again, SetEqualizer, the fade set-up and the WAV writer's slots.
#pragma once

#include "platform/bass/bass.h"

#include <cstdint>

namespace morvex {

// Priorities in the channel's chain; higher runs first on every block.
inline constexpr int kPluginBridgePriority = 5;
inline constexpr int kAutoGainPriority = 4;
inline constexpr int kEqualizerPriority = 3;
inline constexpr int kFadePriority = 2;
inline constexpr int kWaveWriterPriority = 1;

// The damp effect's parameters when automatic gain is switched on.
BASS_BFX_DAMP AutoGainParameters();

void BASSAPI_SwitchFade();
void BASSAPI_SwitchEqualizer();
void BASSAPI_SwitchAutoGain();
void BASSAPI_SwitchDSPPlugin();
void BASSAPI_SetEqualizer();
void BASSAPI_OpenWaveWriter(uint8_t Channels, uint32_t SampleRate, uint8_t Bits);
void BASSAPI_AttachWaveWriter();
void BASSAPI_DetachWaveWriter();
void BASSAPI_CloseWaveWriter();

// Equalizer read-outs and EqualizerInfo from the slider values.
void UpdateEqualizerTexts();

// The fade ramp of a newly opened channel (before a tempo stream wraps it).
void PrepareFade(uint32_t Channel);

// The callbacks, in the audio library's DSP form.
void FadeDSPStereo(HDSP Handle, HCHANNEL Channel, void* Buffer, uint32_t Length, void* User);
void FadeDSPMono(HDSP Handle, HCHANNEL Channel, void* Buffer, uint32_t Length, void* User);
void EqualizerDSPStereo(HDSP Handle, HCHANNEL Channel, void* Buffer, uint32_t Length, void* User);
void EqualizerDSPMono(HDSP Handle, HCHANNEL Channel, void* Buffer, uint32_t Length, void* User);
void DSPPluginBridgeDSP(HDSP Handle, HCHANNEL Channel, void* Buffer, uint32_t Length, void* User);
void WaveWriterDSP(HDSP Handle, HCHANNEL Channel, void* Buffer, uint32_t Length, void* User);

// Fills the engine slots of this file and of the file tags.
void InstallBassEngineEffectSlots();

} // namespace morvex
