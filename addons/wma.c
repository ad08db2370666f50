/* WMA files in ASF containers (.wma, .asf). */
#include "addons/layer_decoded_addon.h"

static const MorvexAddonFormat kFormats[] = {
    {0x1f430, "WMA Audio Files", "*.wma;*.asf"},
};

static const char* const kCodecs[] = {"wmav1,wmav2,wmapro,wmavoice,wmalossless"};

MORVEX_LAYER_DECODED_ADDON(kFormats, kCodecs)
