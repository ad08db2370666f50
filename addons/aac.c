/* AAC as raw ADTS files, and AAC or ALAC in MPEG-4 files (.m4a, .m4b audio books, .mp4).
 * Both MPEG-4 formats list the same extensions: the table takes its rows from the first, and
 * the codec tells an ALAC stream from an AAC one. */
#include "addons/layer_decoded_addon.h"

static const MorvexAddonFormat kFormats[] = {
    {0x1f420, "AAC Audio Files", "*.aac"},
    {0x1f421, "MPEG-4 Audio Files", "*.m4a;*.m4b;*.mp4"},
    {0x1f422, "ALAC Lossless Audio Files", "*.m4a;*.m4b;*.mp4"},
};

static const char* const kCodecs[] = {"aac,aac_latm", "aac", "alac"};

MORVEX_LAYER_DECODED_ADDON(kFormats, kCodecs)
