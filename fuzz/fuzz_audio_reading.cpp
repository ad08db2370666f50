// Reading channels for the audio targets; see fuzz_audio_reading.h.
#include "fuzz/fuzz_audio_reading.h"

#include <array>

namespace morvex::fuzz {

// BASS_FX_FREESOURCE makes freeing the tempo stream free the source channel with it, so from here
// on the caller holds only the returned handle.
HSTREAM WrapInTempoStream(HCHANNEL channel)
{
    const HSTREAM tempo = BASS_FX_TempoCreate(channel, BASS_FX_FREESOURCE);
    if (tempo == 0) {
        // When the tempo stream cannot be made, the channel is still the caller's to release.
        // BASS_StreamFree frees a stream handle, and when it fails the handle is freed as a music
        // handle.
        if (!BASS_StreamFree(channel))
            BASS_MusicFree(channel);
        return 0;
    }
    BASS_CHANNELINFO info{};
    BASS_ChannelGetInfo(tempo, &info);
    BASS_ChannelSetAttribute(tempo, BASS_ATTRIB_TEMPO, 35);
    BASS_ChannelSetAttribute(tempo, BASS_ATTRIB_TEMPO_PITCH, -5);
    // The rate is set a quarter above the stream's own, so 44100 Hz gives 55125 Hz.
    BASS_ChannelSetAttribute(tempo, BASS_ATTRIB_TEMPO_FREQ, static_cast<float>(info.freq) * 1.25f);
    return tempo;
}

void ReadChannelThrough(HCHANNEL channel)
{
    if (channel == 0)
        return;
    constexpr int kMaxBlocks = 32; // about 1.5 s of 44.1 kHz stereo
    const uint64_t length = BASS_ChannelGetLength(channel, BASS_POS_BYTE);
    // A length of all ones is the error result and skips the seek. Going through seconds halves
    // the time rather than the raw byte count.
    if (length != ~uint64_t(0) && length > 0)
        BASS_ChannelSetPosition(
            channel, BASS_ChannelSeconds2Bytes(channel, BASS_ChannelBytes2Seconds(channel, length) / 2), BASS_POS_BYTE);
    BASS_ChannelSetPosition(channel, 0, BASS_POS_BYTE);
    // Room for 4096 floats of samples, or a 2048-point spectrum of each of up to 32 channels.
    static std::array<float, 1024 * 32> buffer{};
    // With the pattern below, blocks 3, 11, 19 and 27 take a spectrum and blocks 5, 13, 21 and 29
    // take a level. The other 24 blocks each read 4096 floats, which is 16384 bytes.
    for (int block = 0; block < kMaxBlocks; ++block) {
        const uint32_t got =
            (block % 8 == 3) ? BASS_ChannelGetData(channel, buffer.data(), BASS_DATA_FFT2048 | BASS_DATA_FFT_INDIVIDUAL)
            : (block % 8 == 5) ? BASS_ChannelGetLevel(channel)
                               : BASS_ChannelGetData(channel, buffer.data(), 4096 * sizeof(float) | BASS_DATA_FLOAT);
        // Every call in the loop can return all ones as its error result, for example at the end
        // of a decoding channel. Reading then stops early.
        if (got == 0xFFFFFFFFu)
            break;
        BASS_ChannelGetPosition(channel, BASS_POS_BYTE);
    }
    // The same stream-then-music release as in WrapInTempoStream.
    if (!BASS_StreamFree(channel))
        BASS_MusicFree(channel);
}

} // namespace morvex::fuzz
