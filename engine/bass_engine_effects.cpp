// The BASS engine's effect switches, SetEqualizer, fade set-up and WAV writer slots.
//
// Each effect remembers the channel it was put on. Switching an effect on that already sits on
// the playing channel leaves it alone, so no callback ever runs twice on a block; a remembered
// channel that is no longer the playing one is stale (its effects went with it) and the effect
// is put on the new channel.
#include "engine/bass_engine_effects.h"

#include "core/slider_value_texts.h"
#include "engine/audio_engine_interface.h"
#include "engine/bass_engine_file_tags.h"
#include "engine/bass_engine_state.h"
#include "engine/dsp_plugin_bridge.h"
#include "engine/equalizer_dsp.h"
#include "engine/equalizer_filter.h"
#include "engine/equalizer_settings.h"
#include "engine/fade.h"
#include "engine/wav_writer.h"

namespace morvex {

namespace {

struct Attachment {
    bool on = false;
    uint32_t channel = 0;
    uint32_t handle = 0; // the library's DSP or effect handle, 0 when setting it failed
};

Attachment g_fade;
Attachment g_equalizer;
Attachment g_autoGain;
Attachment g_pluginBridge;
Attachment g_waveWriter;

WaveFileWriter& Writer()
{
    static WaveFileWriter writer;
    return writer;
}

// Effects live on the channels of streams, internet streams, modules and digital CD tracks.
bool MediaTypeHasChannel()
{
    return MORVEX_AUDIOVIDEO_API_MediaType.load() <= MORVEX_AUDIOVIDEO_API_mtCDTrack;
}

uint8_t OpenChannelCount()
{
    return MORVEX_AUDIOVIDEO_API_ChannelsInfo.load().Channels;
}

bool AlreadyOn(const Attachment& a, uint32_t channel)
{
    return a.on && a.channel == channel;
}

void AttachDsp(Attachment& a, DSPPROC* proc, int priority)
{
    const uint32_t channel = CurrentChannelHandle();
    if (AlreadyOn(a, channel))
        return;
    a.on = true;
    a.channel = channel;
    a.handle = BASS_ChannelSetDSP(channel, proc, nullptr, priority);
}

void RemoveDsp(Attachment& a)
{
    const uint32_t channel = a.on ? a.channel : CurrentChannelHandle();
    BASS_ChannelRemoveDSP(channel, a.handle);
    a = {};
}

// The callback of the channel's own width: one for stereo, the other for mono, none otherwise.
void AttachByWidth(Attachment& a, DSPPROC* stereo, DSPPROC* mono, int priority)
{
    const uint8_t channels = OpenChannelCount();
    if (channels == 2)
        AttachDsp(a, stereo, priority);
    else if (channels == 1)
        AttachDsp(a, mono, priority);
}

void SwitchDsp(bool enabled, Attachment& a, DSPPROC* stereo, DSPPROC* mono, int priority)
{
    if (!MediaTypeHasChannel())
        return;
    if (enabled)
        AttachByWidth(a, stereo, mono, priority);
    else
        RemoveDsp(a);
}

} // namespace

BASS_BFX_DAMP AutoGainParameters()
{
    BASS_BFX_DAMP p{};
    p.fTarget = 0.92f;
    p.fQuiet = 0.02f;
    p.fRate = 0.01f;
    p.fGain = 1.0f;
    p.fDelay = 0.5f;
    p.lChannel = 0;
    return p;
}

void FadeDSPStereo(HDSP, HCHANNEL, void* Buffer, uint32_t Length, void*)
{
    FadeProcess(static_cast<float*>(Buffer), Length, 2);
}

void FadeDSPMono(HDSP, HCHANNEL, void* Buffer, uint32_t Length, void*)
{
    FadeProcess(static_cast<float*>(Buffer), Length, 1);
}

void EqualizerDSPStereo(HDSP, HCHANNEL, void* Buffer, uint32_t Length, void*)
{
    EqualizerProcessStereo(static_cast<float*>(Buffer), Length);
}

void EqualizerDSPMono(HDSP, HCHANNEL, void* Buffer, uint32_t Length, void*)
{
    EqualizerProcessMono(static_cast<float*>(Buffer), Length);
}

void DSPPluginBridgeDSP(HDSP, HCHANNEL, void* Buffer, uint32_t Length, void*)
{
    const MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord info = MORVEX_AUDIOVIDEO_API_ChannelsInfo.load();
    DSPPluginBridgeProcess(static_cast<float*>(Buffer), Length, info.Frequency, info.Channels);
}

void WaveWriterDSP(HDSP, HCHANNEL, void* Buffer, uint32_t Length, void*)
{
    WaveFileWriter& writer = Writer();
    writer.Write(static_cast<const float*>(Buffer), Length / sizeof(float));
    MORVEX_AUDIOVIDEO_API_WaveWriterDataBytes.store(writer.DataBytes(), std::memory_order_relaxed);
}

void BASSAPI_SwitchFade()
{
    SwitchDsp(MORVEX_AUDIOVIDEO_API_FadeEnabled.load(), g_fade, &FadeDSPStereo, &FadeDSPMono, kFadePriority);
}

void BASSAPI_SwitchEqualizer()
{
    SwitchDsp(MORVEX_AUDIOVIDEO_API_EqualizerEnabled.load(), g_equalizer, &EqualizerDSPStereo, &EqualizerDSPMono,
              kEqualizerPriority);
}

// Automatic gain is the library's damp effect, on every channel whatever its width.
void BASSAPI_SwitchAutoGain()
{
    if (!MediaTypeHasChannel())
        return;
    const uint32_t channel = CurrentChannelHandle();
    if (!MORVEX_AUDIOVIDEO_API_AutoGainEnabled.load()) {
        BASS_ChannelRemoveFX(g_autoGain.on ? g_autoGain.channel : channel, g_autoGain.handle);
        g_autoGain = {};
        return;
    }
    if (AlreadyOn(g_autoGain, channel))
        return;
    g_autoGain.on = true;
    g_autoGain.channel = channel;
    g_autoGain.handle = BASS_ChannelSetFX(channel, BASS_FX_BFX_DAMP, kAutoGainPriority);
    const BASS_BFX_DAMP parameters = AutoGainParameters();
    BASS_FXSetParameters(g_autoGain.handle, &parameters);
}

// The bridge's callback goes on mono and stereo channels only, but the plug-in hears of every
// channel switched in or out.
void BASSAPI_SwitchDSPPlugin()
{
    if (!MediaTypeHasChannel())
        return;
    const uint32_t channel = CurrentChannelHandle();
    if (!MORVEX_AUDIOVIDEO_API_DSPPluginEnabled.load()) {
        const uint32_t attachedTo = g_pluginBridge.on ? g_pluginBridge.channel : channel;
        RemoveDsp(g_pluginBridge);
        if (DSPPluginBridgeHasPlugin())
            DSPPluginBridgeDetachChannel(attachedTo);
        return;
    }
    if (AlreadyOn(g_pluginBridge, channel))
        return;
    const uint8_t channels = OpenChannelCount();
    if (channels == 1 || channels == 2) {
        AttachDsp(g_pluginBridge, &DSPPluginBridgeDSP, kPluginBridgePriority);
    } else {
        g_pluginBridge = {true, channel, 0};
    }
    if (DSPPluginBridgeHasPlugin())
        DSPPluginBridgeAttachChannel(channel);
}

void UpdateEqualizerTexts()
{
    const MORVEX_AUDIOVIDEO_API_EqualizerInfoRecord info =
        EqualizerInfoFromSliders(MORVEX_AUDIOVIDEO_API_EqualizerSliderValues);
    MORVEX_AUDIOVIDEO_API_EqualizerInfo = info;
    SliderValueTexts[svtPreAmp] = EqualizerPreampText(info.PreAmp);
    for (int i = 0; i < EQBandCount; ++i)
        SliderValueTexts[svtFirstEQBand + i] = EqualizerBandText(i, info.Bands[static_cast<size_t>(i)]);
}

// Designs all ten bands and the pre-amplification, then hands them to the mixing thread as one
// set: a block is filtered either wholly with the old setting or wholly with the new one.
void BASSAPI_SetEqualizer()
{
    UpdateEqualizerTexts();
    const MORVEX_AUDIOVIDEO_API_EqualizerInfoRecord& info = MORVEX_AUDIOVIDEO_API_EqualizerInfo;
    const uint32_t rate = MORVEX_AUDIOVIDEO_API_ChannelsInfo.load().Frequency;
    for (int i = 0; i < EQBandCount; ++i)
        SetEqualizerBand(i, EQFilterChannels, rate, EQBandQ, 14.0 * info.Bands[static_cast<size_t>(i)]);
    EQPreampFactor = EQPreampFactorFor(info.PreAmp);
    PublishEqualizerSettings();
}

void PrepareFade(uint32_t Channel)
{
    const int32_t msecs = MORVEX_AUDIOVIDEO_API_FadeInOutMsecs.load();
    // A failed conversion or length comes back as all bits set, which reads as -1 here.
    const auto fadeBytes = static_cast<int64_t>(BASS_ChannelSeconds2Bytes(Channel, msecs / 1000.0));
    const auto length = static_cast<int64_t>(BASS_ChannelGetLength(Channel, BASS_POS_BYTE));
    SetFadeRamp(MakeFadeRamp(msecs, fadeBytes, length));
}

// The file's header is always that of 16-bit samples, whatever Bits asks for: those are the
// samples the writer produces. A file that cannot be created leaves the writer inactive.
void BASSAPI_OpenWaveWriter(uint8_t Channels, uint32_t SampleRate, uint8_t Bits)
{
    (void)Bits;
    if (MORVEX_AUDIOVIDEO_API_WaveWriterActive.load())
        BASSAPI_CloseWaveWriter();
    MORVEX_AUDIOVIDEO_API_WaveWriterDataBytes.store(0);
    const bool opened = Writer().Open(MORVEX_AUDIOVIDEO_API_WaveWriterFileName, Channels, SampleRate);
    MORVEX_AUDIOVIDEO_API_WaveWriterActive.store(opened);
}

// A channel whose rate or width differs from what the file already holds is not written: one
// file holds one format.
void BASSAPI_AttachWaveWriter()
{
    if (!MORVEX_AUDIOVIDEO_API_WaveWriterActive.load() || !MediaTypeHasChannel())
        return;
    const uint32_t channel = CurrentChannelHandle();
    BASS_CHANNELINFO info{};
    if (!BASS_ChannelGetInfo(channel, &info) || info.chans < 1 || info.chans > 2)
        return;
    if (AlreadyOn(g_waveWriter, channel))
        return;
    if (!Writer().AcceptFormat(static_cast<uint16_t>(info.chans), info.freq))
        return;
    AttachDsp(g_waveWriter, &WaveWriterDSP, kWaveWriterPriority);
}

void BASSAPI_DetachWaveWriter()
{
    if (!MORVEX_AUDIOVIDEO_API_WaveWriterActive.load() || !MediaTypeHasChannel())
        return;
    RemoveDsp(g_waveWriter);
}

// The callback comes off the channel before the file is finished, so no block can be writing
// into a closed writer.
void BASSAPI_CloseWaveWriter()
{
    if (!MORVEX_AUDIOVIDEO_API_WaveWriterActive.load())
        return;
    MORVEX_AUDIOVIDEO_API_WaveWriterActive.store(false);
    if (g_waveWriter.on)
        RemoveDsp(g_waveWriter);
    Writer().Close();
}

void InstallBassEngineEffectSlots()
{
    MORVEX_AUDIOVIDEO_API_CloseWaveWriter = &BASSAPI_CloseWaveWriter;
    MORVEX_AUDIOVIDEO_API_AttachWaveWriter = &BASSAPI_AttachWaveWriter;
    MORVEX_AUDIOVIDEO_API_DetachWaveWriter = &BASSAPI_DetachWaveWriter;
    MORVEX_AUDIOVIDEO_API_SwitchEqualizer = &BASSAPI_SwitchEqualizer;
    MORVEX_AUDIOVIDEO_API_SwitchFade = &BASSAPI_SwitchFade;
    MORVEX_AUDIOVIDEO_API_SwitchAutoGain = &BASSAPI_SwitchAutoGain;
    MORVEX_AUDIOVIDEO_API_SwitchDSPPlugin = &BASSAPI_SwitchDSPPlugin;
    MORVEX_AUDIOVIDEO_API_SetEqualizer = &BASSAPI_SetEqualizer;
    MORVEX_AUDIOVIDEO_API_OpenWaveWriter = &BASSAPI_OpenWaveWriter;
    MORVEX_AUDIOVIDEO_API_GetModuleInfo = &BASSAPI_GetModuleInfo;
    MORVEX_AUDIOVIDEO_API_ReadFileTags = &BASSAPI_ReadFileTags;
}

} // namespace morvex
