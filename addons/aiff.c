/* AIFF and AIFF-C files with uncompressed samples. */
#include "addons/layer_decoded_addon.h"

static const MorvexAddonFormat kFormats[] = {
    {0x1f470, "AIFF Audio Files", "*.aif;*.aiff;*.aifc"},
};

static const char* const kCodecs[] = {"pcm_s8,pcm_s16be,pcm_s24be,pcm_s32be,pcm_f32be,pcm_f64be"};

MORVEX_LAYER_DECODED_ADDON(kFormats, kCodecs)
