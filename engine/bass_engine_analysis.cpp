// Analysis data for the visual effects and the visualisation host (spectrum, per-channel
// spectrum, waveform, mono waveform, level), the library's CPU load, the buffer length and the
// module pan separation. The buffers are the calling thread's own (see the interface), so the
// equalizer window's timer and the visualisation thread never read each other's data.
#include "engine/bass_engine.h"
#include "engine/bass_engine_state.h"

#include "platform/bass/bass.h"

#include <cstring>

namespace morvex {

namespace {

constexpr uint32_t kSpectrum512 = BASS_DATA_FFT1024;                              // 1024 points
constexpr uint32_t kStereoSpectrum = BASS_DATA_FFT512 | BASS_DATA_FFT_INDIVIDUAL; // 0x80000011
constexpr uint32_t kMonoSpectrum = BASS_DATA_FFT1024 | BASS_DATA_FFT_INDIVIDUAL;  // 0x80000012
constexpr uint32_t kWaveformBytes = 2048;

// Reads analysis data of the current channel into buffer; clears the buffer when there is no
// data to read or nothing is playing.
void ReadAnalysis(void* buffer, size_t bufferBytes, uint32_t request)
{
    uint32_t result = kFailed32;
    const MORVEX_AUDIOVIDEO_API_MediaFileType type = MORVEX_AUDIOVIDEO_API_MediaType;
    const bool hasChannel = type <= MORVEX_AUDIOVIDEO_API_mtCDTrack;
    const MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord info = MORVEX_AUDIOVIDEO_API_ChannelsInfo;
    if (hasChannel && info.Channels < 3)
        result = BASS_ChannelGetData(CurrentChannelHandle(), buffer, request);
    if (result == kFailed32 || MORVEX_AUDIOVIDEO_API_PlayerState != MORVEX_AUDIOVIDEO_API_psPlaying)
        std::memset(buffer, 0, bufferBytes);
}

} // namespace

void BASSAPI_GetFFT()
{
    auto& data = MORVEX_AUDIOVIDEO_API_FFTData;
    ReadAnalysis(data.data(), sizeof(data), kSpectrum512);
}

void BASSAPI_GetFFTStereo()
{
    auto& data = MORVEX_AUDIOVIDEO_API_FFTStereoData;
    const MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord info = MORVEX_AUDIOVIDEO_API_ChannelsInfo;
    ReadAnalysis(data.data(), sizeof(data), info.Channels == 2 ? kStereoSpectrum : kMonoSpectrum);
}

void BASSAPI_GetWaveformStereo()
{
    auto& data = MORVEX_AUDIOVIDEO_API_WaveformData;
    static_assert(sizeof(MORVEX_AUDIOVIDEO_API_WaveformData) == kWaveformBytes);
    ReadAnalysis(data.data(), sizeof(data), kWaveformBytes);
}

void BASSAPI_GetWaveformMono()
{
    BASSAPI_GetWaveformStereo();
    const auto& stereo = MORVEX_AUDIOVIDEO_API_WaveformData;
    auto& mono = MORVEX_AUDIOVIDEO_API_WaveformMonoData;
    for (size_t i = 0; i < stereo.size(); ++i) {
        const float m = (stereo[i].Left + stereo[i].Right) / 2.0f;
        mono[2 * i] = m;
        mono[2 * i + 1] = m;
    }
}

void BASSAPI_GetLevel()
{
    uint32_t level = kFailed32;
    if (MORVEX_AUDIOVIDEO_API_MediaType <= MORVEX_AUDIOVIDEO_API_mtCDTrack)
        level = BASS_ChannelGetLevel(CurrentChannelHandle());
    MORVEX_AUDIOVIDEO_API_Level = level == kFailed32 ? 0 : level;
}

void BASSAPI_GetCPUUsage()
{
    MORVEX_AUDIOVIDEO_API_CPUUsage = BASS_GetCPU();
}

void BASSAPI_SetBufferLength()
{
    BASS_SetConfig(BASS_CONFIG_BUFFER, static_cast<uint32_t>(MORVEX_AUDIOVIDEO_API_BufferLength));
}

void BASSAPI_SetMODPanSeparation()
{
    const uint32_t music = BASSAPI_MusicHandle;
    if (music != 0)
        BASS_ChannelSetAttribute(music, BASS_ATTRIB_MUSIC_PANSEP,
                                 static_cast<float>(MORVEX_AUDIOVIDEO_API_MODPanSeparation));
}

} // namespace morvex
