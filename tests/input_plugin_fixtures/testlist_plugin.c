/*
 * Test input plug-in for playlists (kind 1): a ".tpl" playlist is a text file with one path a
 * line. Open hands the player one playlist item record per line; Save writes the file names of
 * the records the player put into the stream, one a line. ".tplr" files read the same way but
 * cannot be saved (Save answers vxinput_NotSupported).
 */
#include "tests/input_plugin_fixtures/memory_stream.h"

#include <stdio.h>
#include <strings.h>

#define EXPORT __attribute__((visibility("default")))

static Tvxinput_plugin_structure g_plugin; /* defined with its procedures at the end */

static int32_t StartSession(void)
{
    /* An empty stream is ready for the records the player writes before Save. */
    ResetStream();
    ExposeStream(&g_plugin.Data);
    return 0;
}

static int32_t Open(const char *fileName)
{
    FILE *f = fileName ? fopen(fileName, "r") : NULL;
    if (!f)
        return 1;
    ResetStream();
    char line[4096];
    int32_t result = 0;
    while (result == 0 && fgets(line, sizeof line, f)) {
        line[strcspn(line, "\r\n")] = '\0';
        if (*line && !AppendItemRecord(line, 0))
            result = 1;
    }
    fclose(f);
    ExposeStream(&g_plugin.Data);
    return result;
}

/* Skips a length-prefixed string, or copies it into name (up to size - 1 bytes). Every length
   is checked against the bytes left. */
static int ReadString(char *name, size_t size)
{
    int32_t length;
    if (!ReadInt32(&length) || length < 0 || length > g_memory.size - g_memory.position)
        return 0;
    if (name) {
        size_t n = (size_t)length < size - 1 ? (size_t)length : size - 1;
        memcpy(name, g_memory.bytes + g_memory.position, n);
        name[n] = '\0';
    }
    g_memory.position += length;
    return 1;
}

static int EndsWith(const char *text, const char *tail)
{
    size_t a = strlen(text), b = strlen(tail);
    return a >= b && strcasecmp(text + a - b, tail) == 0;
}

static int32_t Save(const char *fileName, const char *folder)
{
    (void)folder;
    if (!fileName || EndsWith(fileName, ".tplr"))
        return vxinput_NotSupported;
    FILE *f = fopen(fileName, "w");
    if (!f)
        return 1;
    g_memory.position = 0;
    char name[4096];
    int32_t result = 0;
    while (result == 0 && g_memory.position < g_memory.size) {
        if (!ReadString(name, sizeof name)) {
            result = 1;
            break;
        }
        for (int i = 0; i < 5 && result == 0; ++i)
            if (!ReadString(NULL, 0))
                result = 1;
        if (result != 0 || g_memory.size - g_memory.position < vxinput_ItemRecordFixedBytes) {
            result = 1;
            break;
        }
        g_memory.position += vxinput_ItemRecordFixedBytes;
        fprintf(f, "%s\n", name);
    }
    if (fclose(f) != 0)
        result = 1;
    return result;
}

static void EndSession(void)
{
    ResetStream();
    g_plugin.Data = NULL;
}

static const Tvxinput_plugin_Format_Record g_formats[] = {
    {"Test playlist", ".tpl"},
    {"Read-only test playlist", ".tplr"},
};
static Tvxinput_plugin_INFO g_info = {3, "Test playlist reader", vxinput_KindPlaylist, "testlist", 2, g_formats};

static Tvxinput_plugin_structure g_plugin = {0, 0, 0, &g_info, StartSession, Open, Save, EndSession};

EXPORT Tvxinput_plugin_structure *vxinput_Plugin_Interface(void)
{
    return &g_plugin;
}
