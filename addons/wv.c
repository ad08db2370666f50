/* WavPack files. */
#include "addons/layer_decoded_addon.h"

static const MorvexAddonFormat kFormats[] = {
    {0x1f440, "WavPack Audio Files", "*.wv"},
};

/* The single format's codec list; the build fails if the two arrays' counts differ. */
static const char* const kCodecs[] = {"wavpack"};

MORVEX_LAYER_DECODED_ADDON(kFormats, kCodecs)
