/*
 * Test input plug-in for archives (kind 2) that trusts every member name: the player must keep
 * it from writing outside the folder it extracts into. A ".carchive" file is a text file with
 * one "name=content" line per member. Open lists the names as they stand; Save writes the
 * member named (or, for "*", every member) to folder + "/" + name, whatever the name holds.
 */
#include "tests/input_plugin_fixtures/memory_stream.h"

#include <stdio.h>

#define EXPORT __attribute__((visibility("default")))

static Tvxinput_plugin_structure g_plugin;

static const char kExtension[] = ".carchive";

static int32_t StartSession(void)
{
    ResetStream();
    g_plugin.Data = NULL;
    return 0;
}

/* Calls visit(name, content) for every line of the archive; 0 when it cannot be read. */
static int ForEachMember(const char *archive, int (*visit)(const char *, const char *, void *), void *context)
{
    FILE *f = fopen(archive, "r");
    if (!f)
        return 0;
    char line[4096];
    int ok = 1;
    while (ok && fgets(line, sizeof line, f)) {
        line[strcspn(line, "\r\n")] = '\0';
        char *equals = strchr(line, '=');
        if (!equals)
            continue;
        *equals = '\0';
        ok = visit(line, equals + 1, context);
    }
    fclose(f);
    return ok;
}

static int ListMember(const char *name, const char *content, void *context)
{
    (void)content;
    (void)context;
    return AppendItemRecord(name, 0);
}

static int32_t Open(const char *fileName)
{
    ResetStream();
    if (!fileName || !ForEachMember(fileName, ListMember, NULL))
        return 1;
    ExposeStream(&g_plugin.Data);
    return 0;
}

typedef struct {
    const char *member;
    const char *folder;
    int written;
} Extraction;

static int WriteMember(const char *name, const char *content, void *context)
{
    Extraction *e = context;
    if (strcmp(e->member, "*") != 0 && strcmp(e->member, name) != 0)
        return 1;
    char target[8192];
    snprintf(target, sizeof target, "%s/%s", e->folder, name);
    FILE *f = fopen(target, "w");
    if (!f)
        return 0;
    fputs(content, f);
    ++e->written;
    return fclose(f) == 0;
}

static int32_t Save(const char *fileName, const char *folder)
{
    if (!fileName || !folder)
        return 1;
    const char *end = strstr(fileName, kExtension);
    if (!end || end[sizeof kExtension - 1] != '/')
        return 1;
    char archive[4096];
    size_t length = (size_t)(end - fileName) + sizeof kExtension - 1;
    if (length >= sizeof archive)
        return 1;
    memcpy(archive, fileName, length);
    archive[length] = '\0';
    Extraction e = {fileName + length + 1, folder, 0};
    return ForEachMember(archive, WriteMember, &e) && e.written > 0 ? 0 : 1;
}

static void EndSession(void)
{
    ResetStream();
    g_plugin.Data = NULL;
}

static const Tvxinput_plugin_Format_Record g_formats[] = {
    {"Careless test archive", kExtension},
};
static Tvxinput_plugin_INFO g_info = {1,        "Careless test archive reader", vxinput_KindArchive, "testcareless", 1,
                                      g_formats};

static Tvxinput_plugin_structure g_plugin = {0, 0, 0, &g_info, StartSession, Open, Save, EndSession};

EXPORT Tvxinput_plugin_structure *vxinput_Plugin_Interface(void)
{
    return &g_plugin;
}
