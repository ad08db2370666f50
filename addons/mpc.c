/* Musepack files (stream versions 7 and 8). */
#include "addons/layer_decoded_addon.h"

static const MorvexAddonFormat kFormats[] = {
    {0x1f460, "Musepack Audio Files", "*.mpc;*.mpp"},
};

/* One entry naming both codecs, separated by a comma, so both Musepack stream versions map to this
   one format row. */
static const char* const kCodecs[] = {"musepack7,musepack8"};

MORVEX_LAYER_DECODED_ADDON(kFormats, kCodecs)
