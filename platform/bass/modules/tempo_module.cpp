// The tempo module: SoundTouch behind the C interface of tempo_module.h.
#include "platform/bass/modules/tempo_module.h"

#include <soundtouch/SoundTouch.h>

#include <memory>

struct Morvex4Tempo {
    soundtouch::SoundTouch touch;
};

using morvex::modules::StatusOf;

extern "C" int morvex4_tempo_create(uint32_t rate, uint32_t channels, Morvex4Tempo** tempo)
{
    *tempo = nullptr;
    return StatusOf([&] {
        auto made = std::make_unique<Morvex4Tempo>();
        made->touch.setSampleRate(rate);
        made->touch.setChannels(channels);
        made->touch.setSetting(SETTING_USE_QUICKSEEK, 1);
        *tempo = made.release();
    });
}

extern "C" void morvex4_tempo_destroy(Morvex4Tempo* tempo)
{
    const std::unique_ptr<Morvex4Tempo> owned(tempo);
}

extern "C" int morvex4_tempo_set(Morvex4Tempo* tempo, double tempoChange, double pitchSemiTones, double rate)
{
    return StatusOf([&] {
        tempo->touch.setTempoChange(tempoChange);
        tempo->touch.setPitchSemiTones(pitchSemiTones);
        tempo->touch.setRate(rate);
    });
}

extern "C" int morvex4_tempo_put(Morvex4Tempo* tempo, const float* samples, uint32_t frames)
{
    return StatusOf([&] { tempo->touch.putSamples(samples, frames); });
}

extern "C" int morvex4_tempo_receive(Morvex4Tempo* tempo, float* out, uint32_t frames, uint32_t* received)
{
    *received = 0;
    return StatusOf([&] { *received = tempo->touch.receiveSamples(out, frames); });
}

extern "C" int morvex4_tempo_flush(Morvex4Tempo* tempo)
{
    return StatusOf([&] { tempo->touch.flush(); });
}

extern "C" int morvex4_tempo_clear(Morvex4Tempo* tempo)
{
    return StatusOf([&] { tempo->touch.clear(); });
}

extern "C" uint32_t morvex4_tempo_ready(const Morvex4Tempo* tempo)
{
    return tempo->touch.numSamples();
}
