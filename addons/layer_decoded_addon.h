/* The shape shared by the add-ons of this folder: each names its formats and the FFmpeg codecs
 * they stand for, and leaves the decoding to the audio layer's one FFmpeg decoder, so that
 * seeking, lengths, tags and every effect work for them exactly as for the layer's own formats.
 * An add-on file only lists its formats and ends with MORVEX_LAYER_DECODED_ADDON. */
#ifndef MORVEX_LAYER_DECODED_ADDON_H
#define MORVEX_LAYER_DECODED_ADDON_H

#include "platform/bass/addon_abi.h"

/* The player's version, bytes most significant first (set by the build). */
#ifndef MORVEX_ADDON_VERSION
#error "MORVEX_ADDON_VERSION must be set by the build"
#endif

#define MORVEX_ADDON_COUNT(array) (sizeof(array) / sizeof((array)[0]))

/* `formats`: MorvexAddonFormat[]; `codecs`: one codec list per format. */
/* The record's fields in lines, which the formatter would give one each. */
/* clang-format off */
#define MORVEX_LAYER_DECODED_ADDON(formats, codecs)                                                \
    _Static_assert(MORVEX_ADDON_COUNT(formats) == MORVEX_ADDON_COUNT(codecs),                      \
                   "one codec list per format");                                                   \
    static const MorvexAddon kAddon = {                                                            \
        MORVEX_ADDON_ABI_VERSION, MORVEX_ADDON_VERSION, (uint32_t)MORVEX_ADDON_COUNT(formats),     \
        formats, NULL, NULL, NULL, NULL, MORVEX_ADDON_LAYER_DECODES, codecs,                       \
    };                                                                                             \
    __attribute__((visibility("default"))) const MorvexAddon* morvex_bass_addon(void)              \
    {                                                                                              \
        return &kAddon;                                                                            \
    }
/* clang-format on */

#endif
