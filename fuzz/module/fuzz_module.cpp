// Tracker modules through the layer: loaded with every render flag the engine may set, their
// texts read (name, message, instruments, samples), then seeked and decoded like any channel,
// directly and through a tempo stream.
#include "fuzz/fuzz_audio_reading.h"
#include "fuzz/fuzz_target.h"

#include <QFile>

MORVEX_FUZZ_TARGET(module)
{
    using namespace morvex::fuzz;
    EnsureAudioLayer();
    const QByteArray path = QFile::encodeName(WriteInput(QStringLiteral("input.module"), data, size));
    const uint32_t flagSets[] = {BASS_MUSIC_PRESCAN | BASS_MUSIC_RAMP,
                                 BASS_MUSIC_PRESCAN | BASS_MUSIC_NONINTER | BASS_MUSIC_RAMPS | BASS_MUSIC_FT2MOD};
    for (int round = 0; round < 2; ++round) {
        const HMUSIC music =
            BASS_MusicLoad(false, path.constData(), 0, 0, flagSets[round] | BASS_SAMPLE_FLOAT | BASS_STREAM_DECODE, 0);
        if (music == 0)
            return 0;
        for (uint32_t tag : {uint32_t(BASS_TAG_MUSIC_NAME), uint32_t(BASS_TAG_MUSIC_MESSAGE)})
            BASS_ChannelGetTags(music, tag);
        for (uint32_t n = 0; n < 300; ++n) {
            const bool instrument = BASS_ChannelGetTags(music, BASS_TAG_MUSIC_INST + n) != nullptr;
            const bool sample = BASS_ChannelGetTags(music, BASS_TAG_MUSIC_SAMPLE + n) != nullptr;
            if (!instrument && !sample)
                break;
        }
        BASS_ChannelSetAttribute(music, BASS_ATTRIB_MUSIC_PANSEP, 30);
        ReadChannelThrough(round == 1 ? WrapInTempoStream(music) : music);
    }
    return 0;
}
