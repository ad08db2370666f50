/* Test add-ons whose description asks the layer to read more than it may: a format count
 * beyond the table, texts and lists over the interface's bounds, a table in memory the add-on
 * mapped for it. Each build sets some of the numbers below; the texts are written into the
 * library's own memory on the first call. The layer decodes their formats, so they hold no
 * stream code. */
#include "platform/bass/addon_abi.h"

#include <stdio.h>
#include <string.h>
#include <sys/mman.h>

#ifndef UNRULY_FORMATS /* formats in the table */
#define UNRULY_FORMATS 1
#endif
#ifndef UNRULY_FORMAT_COUNT /* the count the description gives */
#define UNRULY_FORMAT_COUNT UNRULY_FORMATS
#endif
#ifndef UNRULY_NAME_CHARS /* characters of each format's name */
#define UNRULY_NAME_CHARS 12
#endif
#ifndef UNRULY_EXTENSIONS /* entries of each format's extension list */
#define UNRULY_EXTENSIONS 1
#endif
#ifndef UNRULY_CODEC_CHARS /* characters of each format's codec list */
#define UNRULY_CODEC_CHARS 8
#endif
#ifndef UNRULY_ON_HEAP /* 1: the format table, 2: the description, in memory the add-on maps */
#define UNRULY_ON_HEAP 0
#endif

#define EXTENSION_BYTES 16 /* "*.u<format>y<entry>;" */

static char g_names[UNRULY_FORMATS][UNRULY_NAME_CHARS + 1];
static char g_extensions[UNRULY_FORMATS][UNRULY_EXTENSIONS * EXTENSION_BYTES + 1];
static char g_codecs[UNRULY_FORMATS][UNRULY_CODEC_CHARS + 1];
static const char* g_codecTable[UNRULY_FORMATS];
static MorvexAddonFormat g_formats[UNRULY_FORMATS];
static MorvexAddon g_addon;

#if UNRULY_ON_HEAP
/* Memory outside the library, never given back (a leak checker does not follow mappings). */
static void* Mapped(size_t bytes)
{
    return mmap(NULL, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
}
#endif

static void Fill(void)
{
    for (unsigned f = 0; f < UNRULY_FORMATS; ++f) {
        memset(g_names[f], 'N', UNRULY_NAME_CHARS);
        memset(g_codecs[f], 'c', UNRULY_CODEC_CHARS);
        char* out = g_extensions[f];
        for (unsigned e = 0; e < UNRULY_EXTENSIONS; ++e)
            out += sprintf(out, e ? ";*.u%uy%u" : "*.u%uy%u", f, e);
        g_formats[f].ctype = 0x1f4f0u;
        g_formats[f].name = g_names[f];
        g_formats[f].exts = g_extensions[f];
        g_codecTable[f] = g_codecs[f];
    }
    g_addon.abi_version = MORVEX_ADDON_ABI_VERSION;
    g_addon.version = 0x01000000u;
    g_addon.format_count = (uint32_t)(UNRULY_FORMAT_COUNT);
    g_addon.formats = g_formats;
    g_addon.flags = MORVEX_ADDON_LAYER_DECODES;
    g_addon.layer_codecs = g_codecTable;
#if UNRULY_ON_HEAP == 1
    MorvexAddonFormat* table = Mapped(sizeof g_formats);
    memcpy(table, g_formats, sizeof g_formats);
    g_addon.formats = table;
#endif
}

__attribute__((visibility("default"))) const MorvexAddon* morvex_bass_addon(void)
{
    if (!g_addon.abi_version)
        Fill();
#if UNRULY_ON_HEAP == 2
    MorvexAddon* copy = Mapped(sizeof g_addon);
    *copy = g_addon;
    return copy;
#else
    return &g_addon;
#endif
}
