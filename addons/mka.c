/* Matroska audio files. The container holds many codecs: a stream reports the format of the
 * add-on that claims its codec; this add-on claims none. */
#include "addons/layer_decoded_addon.h"

static const MorvexAddonFormat kFormats[] = {
    {0x1f4a0, "Matroska Audio Files", "*.mka"},
};

static const char* const kCodecs[] = {NULL};

MORVEX_LAYER_DECODED_ADDON(kFormats, kCodecs)
