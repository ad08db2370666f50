/*
 * Test input plug-in for pictures (kind 3): reads binary PPM files ("P6", maxval 255) and
 * hands them to the player as a Tvxinput_image of opaque 0xFFRRGGBB pixels. It stands in for
 * the picture formats that only an image plug-in knows.
 */
#include "plugins/include/vxinput_plugin.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define EXPORT __attribute__((visibility("default")))

static Tvxinput_plugin_structure g_plugin; /* defined with its procedures at the end */
static Tvxinput_image g_image;
static uint32_t *g_pixels;

static void Release(void)
{
    free(g_pixels);
    g_pixels = NULL;
    memset(&g_image, 0, sizeof g_image);
    g_plugin.Data = NULL;
}

/* Reads one header number, skipping blanks and '#' comments. */
static int ReadNumber(FILE *f, long *value)
{
    int c = fgetc(f);
    for (;;) {
        while (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            c = fgetc(f);
        if (c != '#')
            break;
        while (c != '\n' && c != EOF)
            c = fgetc(f);
    }
    if (c < '0' || c > '9')
        return 0;
    long v = 0;
    while (c >= '0' && c <= '9') {
        v = v * 10 + (c - '0');
        if (v > 100000)
            return 0;
        c = fgetc(f);
    }
    *value = v;
    return 1; /* the single blank after the number has been consumed */
}

static int32_t StartSession(void)
{
    Release();
    return 0;
}

static int32_t Open(const char *fileName)
{
    Release();
    FILE *f = fileName ? fopen(fileName, "rb") : NULL;
    if (!f)
        return 1;
    long width, height, maxval;
    int32_t result = 1;
    if (fgetc(f) == 'P' && fgetc(f) == '6' && ReadNumber(f, &width) && ReadNumber(f, &height) && ReadNumber(f, &maxval)
        && maxval == 255 && width > 0 && height > 0 && width * height <= 16L * 1024 * 1024) {
        g_pixels = malloc((size_t)(width * height) * sizeof *g_pixels);
        result = g_pixels ? 0 : 1;
        for (long i = 0; result == 0 && i < width * height; ++i) {
            unsigned char rgb[3];
            if (fread(rgb, 1, 3, f) != 3)
                result = 1;
            else
                g_pixels[i] = 0xFF000000u | (uint32_t)rgb[0] << 16 | (uint32_t)rgb[1] << 8 | rgb[2];
        }
    }
    fclose(f);
    if (result != 0) {
        Release();
        return result;
    }
    g_image.Width = (int32_t)width;
    g_image.Height = (int32_t)height;
    g_image.Pixels = g_pixels;
    g_plugin.Data = &g_image;
    return 0;
}

static int32_t Save(const char *fileName, const char *folder)
{
    (void)fileName;
    (void)folder;
    return vxinput_NotSupported;
}

static void EndSession(void)
{
    Release();
}

static const Tvxinput_plugin_Format_Record g_formats[] = {{"Portable pixmap", ".ppm"}};
static Tvxinput_plugin_INFO g_info = {1, "Test PPM picture reader", vxinput_KindImage, "testppm", 1, g_formats};

static Tvxinput_plugin_structure g_plugin = {0, 0, 0, &g_info, StartSession, Open, Save, EndSession};

EXPORT Tvxinput_plugin_structure *vxinput_Plugin_Interface(void)
{
    return &g_plugin;
}
