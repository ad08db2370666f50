/* AC-3, E-AC-3 and DTS files, as ripped from films and surround discs. */
#include "addons/layer_decoded_addon.h"

static const MorvexAddonFormat kFormats[] = {
    {0x1f490, "AC-3 Audio Files", "*.ac3"},
    {0x1f491, "E-AC-3 Audio Files", "*.eac3"},
    {0x1f492, "DTS Audio Files", "*.dts"},
};

static const char* const kCodecs[] = {"ac3", "eac3", "dts"};

MORVEX_LAYER_DECODED_ADDON(kFormats, kCodecs)
