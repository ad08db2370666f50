/* Monkey's Audio files. */
#include "addons/layer_decoded_addon.h"

static const MorvexAddonFormat kFormats[] = {
    {0x1f450, "Monkey's Audio Files", "*.ape"},
};

/* The codec list for the single format row; the macro's assertion fails the build if the counts
   differ. */
static const char* const kCodecs[] = {"ape"};

MORVEX_LAYER_DECODED_ADDON(kFormats, kCodecs)
