/* True Audio lossless files. */
#include "addons/layer_decoded_addon.h"

static const MorvexAddonFormat kFormats[] = {
    {0x1f480, "True Audio Files", "*.tta"},
};

/* One codec list per format row, as the macro's static assertion requires. */
static const char* const kCodecs[] = {"tta"};

MORVEX_LAYER_DECODED_ADDON(kFormats, kCodecs)
