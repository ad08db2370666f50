/* The C interface of an audio add-on: a shared library named lib<something>.so in the player's
 * folder that adds file formats. It exports one function, morvex_bass_addon, returning a
 * description that stays valid while the library is loaded: its version, its formats and a
 * small stream factory. Samples are interleaved 32-bit floats, nominally -1..+1.
 *
 * The player calls the stream functions of one stream from one thread at a time, and may use
 * several streams of the add-on at once on different threads.
 *
 * From interface version 2 on, an add-on may leave the decoding to the layer: with the flag
 * MORVEX_ADDON_LAYER_DECODES its formats are played by the layer's own FFmpeg decoder, and the
 * stream functions are not used (they may be NULL). Such an add-on says, per format, which of
 * the layer's codecs (FFmpeg codec names) its streams are, so that those streams report the
 * format's channel type and the add-on's handle. The layer still takes add-ons of version 1,
 * whose description ends with `close`.
 *
 * The description, its tables and their texts are the library's own data (static storage in
 * the library, not memory it allocates), and stay within the bounds below: the layer checks
 * both before it reads a table, and refuses an add-on that breaks them as no add-on at all. */
#ifndef MORVEX_ADDON_ABI_H
#define MORVEX_ADDON_ABI_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define MORVEX_ADDON_ABI_VERSION 2u
#define MORVEX_ADDON_LAYER_DECODES 0x1u
#define MORVEX_ADDON_ENTRY "morvex_bass_addon"

/* Bounds of a description: formats, characters of one text (a name, an extension list or a
 * codec list, without its terminating zero), and entries of one extension or codec list. */
#define MORVEX_ADDON_MAX_FORMATS 64u
#define MORVEX_ADDON_MAX_TEXT 512u
#define MORVEX_ADDON_MAX_LIST_ENTRIES 32u

typedef struct MorvexAddonFormat {
    uint32_t ctype;   /* channel type reported for its streams */
    const char* name; /* format description, e.g. "Test tones" */
    const char* exts; /* extension list, e.g. "*.tone;*.tn" */
} MorvexAddonFormat;

typedef struct MorvexAddonStreamInfo {
    uint32_t rate;         /* samples per second */
    uint32_t channels;     /* 1 .. 32 */
    int64_t length_frames; /* -1 when unknown */
} MorvexAddonStreamInfo;

typedef struct MorvexAddon {
    uint32_t abi_version; /* MORVEX_ADDON_ABI_VERSION */
    uint32_t version;     /* the add-on's version, bytes most significant first */
    uint32_t format_count;
    const MorvexAddonFormat* formats;
    /* Opens a file (UTF-8 path); NULL when the add-on does not play it. */
    void* (*open)(const char* path, MorvexAddonStreamInfo* info);
    /* Reads up to `frames` frames; returns the frames read, 0 at the end. */
    size_t (*read)(void* stream, float* out, size_t frames);
    /* Moves to a frame; 0 on success. May be NULL when the add-on cannot seek. */
    int (*seek)(void* stream, uint64_t frame);
    void (*close)(void* stream);
    /* Version 2 and later. */
    uint32_t flags; /* MORVEX_ADDON_LAYER_DECODES or 0 */
    /* With MORVEX_ADDON_LAYER_DECODES: format_count entries, each the codec names of that
     * format separated by ",", e.g. "wmav1,wmav2"; NULL or "" claims no codec. */
    const char* const* layer_codecs;
} MorvexAddon;

typedef const MorvexAddon* (*MorvexAddonEntry)(void);

#ifdef __cplusplus
}
#endif

#endif
