/* Opus files (Opus in an Ogg container). */
#include "addons/layer_decoded_addon.h"

static const MorvexAddonFormat kFormats[] = {
    {0x1f410, "Opus Audio Files", "*.opus"},
};

static const char* const kCodecs[] = {"opus"};

MORVEX_LAYER_DECODED_ADDON(kFormats, kCodecs)
