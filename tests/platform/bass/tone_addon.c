/* A test add-on for the audio layer: plays ".tone" files, small text files
 * "TONE <rate> <channels> <frames> <hz>" that describe a sine wave. */
#include "platform/bass/addon_abi.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef struct Tone {
    unsigned rate, channels;
    unsigned long long frames, position;
    double hz;
} Tone;

static const MorvexAddonFormat kFormats[] = {
    {0x1f100, "Test tones", "*.tone;*.tn"},
    {0x1f101, "More test tones", "*.tone2;;*.mp3"},
};

static void* ToneOpen(const char* path, MorvexAddonStreamInfo* info)
{
    FILE* f = fopen(path, "rb");
    if (!f)
        return NULL;
    Tone t = {0, 0, 0, 0, 0};
    int fields = fscanf(f, "TONE %u %u %llu %lf", &t.rate, &t.channels, &t.frames, &t.hz);
    fclose(f);
    if (fields != 4 || t.rate == 0 || t.channels == 0)
        return NULL;
    Tone* tone = malloc(sizeof *tone);
    if (!tone)
        return NULL;
    *tone = t;
    info->rate = t.rate;
    info->channels = t.channels;
    info->length_frames = (int64_t)t.frames;
    return tone;
}

static size_t ToneRead(void* stream, float* out, size_t frames)
{
    Tone* t = stream;
    size_t n = 0;
    for (; n < frames && t->position < t->frames; ++n, ++t->position)
        for (unsigned c = 0; c < t->channels; ++c)
            out[n * t->channels + c] = (float)sin(2 * 3.14159265358979 * t->hz * (double)t->position / t->rate);
    return n;
}

static int ToneSeek(void* stream, uint64_t frame)
{
    Tone* t = stream;
    if (frame > t->frames)
        return -1;
    t->position = frame;
    return 0;
}

static void ToneClose(void* stream)
{
    free(stream);
}

#ifdef TONE_BROKEN_VERSION
/* Built a second time for the loader's tests: the given interface version, no stream
 * functions and no request to have the layer decode. */
static const MorvexAddon kAddon = {
    .abi_version = TONE_BROKEN_VERSION,
    .version = 0x01020304u,
    .format_count = 2,
    .formats = kFormats,
};
#else
/* Written to the first version of the interface, which the layer still takes: the fields of
 * later versions are left out, as an add-on built before them would not have them. */
static const MorvexAddon kAddon = {
    .abi_version = 1u,
    .version = 0x01020304u,
    .format_count = 2,
    .formats = kFormats,
    .open = ToneOpen,
    .read = ToneRead,
    .seek = ToneSeek,
    .close = ToneClose,
};
#endif

__attribute__((visibility("default"))) const MorvexAddon* morvex_bass_addon(void)
{
    return &kAddon;
}
