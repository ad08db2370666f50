/* The player's own visualisation plug-in: stereo spectrum bars or a stereo oscilloscope,
 * switched by a click and remembered in the player's shared plug-in ini file. The library
 * needs nothing but the C library and exports only QueryModule (see the version script).
 *
 * The effect in use is read by Render on the player's render thread and changed by Clicked
 * on its main thread, so it is kept with atomic loads and stores. */
#include "visplugin/morvexallinone_private.h"

#define VIS_EXPORT __attribute__((visibility("default")))

static int32_t CurrentEffect = EffectSpectrumBars;

static int32_t LoadEffect(void)
{
    return __atomic_load_n(&CurrentEffect, __ATOMIC_RELAXED);
}
static void StoreEffect(int32_t Effect)
{
    __atomic_store_n(&CurrentEffect, Effect, __ATOMIC_RELAXED);
}

/* Masks every floating-point exception of the x87 unit (control word $133F); the SSE unit the
   effects compute with already has them masked. */
static void VisInitialize(void)
{
#if defined(__x86_64__) || defined(__i386__)
    const unsigned short controlWord = 0x133F;
    __asm__ volatile("fldcw %0" : : "m"(controlWord));
#endif
}

static TVisBool VisRender(uint32_t *Video, int32_t Width, int32_t Height, int32_t Pitch, TVisData *Data)
{
    switch (LoadEffect()) {
    case EffectSpectrumBars: DrawSpectrumBars(Video, Width, Height, Pitch, Data); break;
    case EffectOscilloscope: DrawOscilloscope(Video, Width, Height, Pitch, Data); break;
    default: break;
    }
    return 1;
}

static TVisBool VisSaveSettings(const char *FileName)
{
    int32_t effect = LoadEffect();
    if (effect > EffectOscilloscope)
        effect = EffectSpectrumBars;
    StoreEffect(effect);
    return WriteLastUsedEffect(FileName, effect) ? 1 : 0;
}

static TVisBool VisOpenSettings(const char *FileName)
{
    int32_t effect = ReadLastUsedEffect(FileName, EffectSpectrumBars);
    StoreEffect(effect > EffectOscilloscope ? EffectSpectrumBars : effect);
    return 1;
}

static TVisBool VisDeinit(void)
{
    return 1;
}

static TVisBool VisClicked(int32_t X, int32_t Y, int32_t Buttons)
{
    (void)X;
    (void)Y;
    (void)Buttons;
    int32_t effect = LoadEffect() + 1;
    StoreEffect(effect > EffectOscilloscope ? EffectSpectrumBars : effect);
    return 1;
}

static TVisBool VisReceiveQueryInterface(void *Intf)
{
    (void)Intf;
    return 1;
}

static TVisInfo PluginInfo = {
    1,
    "Velmora Audio Player All in One Plugin v4.0",
    VIS_REQUIRES_WAVEFORM | VIS_REQUIRES_SPECTRUM | VIS_REQUIRES_CLEAR,
    VisInitialize,
    VisRender,
    VisSaveSettings,
    VisOpenSettings,
    VisDeinit,
    VisClicked,
    VisReceiveQueryInterface,
};

VIS_EXPORT TVisInfo *QueryModule(void)
{
    return &PluginInfo;
}
