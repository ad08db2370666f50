/* FLAC files, and FLAC in an Ogg container (.oga). */
#include "addons/layer_decoded_addon.h"

static const MorvexAddonFormat kFormats[] = {
    {0x1f400, "FLAC Audio Files", "*.flac"},
    {0x1f401, "Ogg FLAC Audio Files", "*.oga"},
};

static const char* const kCodecs[] = {"flac", "flac"};

MORVEX_LAYER_DECODED_ADDON(kFormats, kCodecs)
