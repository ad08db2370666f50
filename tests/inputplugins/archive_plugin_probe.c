/* A process of its own that uses the shipped archive plug-in as the player does, without
 * libarchive of its own (the test programs link it to write their archives): loading the
 * plug-in and reading its formats must not bring libarchive in; listing and unpacking an
 * archive then must. Usage: probe PLUGIN ARCHIVE MEMBER FOLDER. Prints one line per step for
 * the test to read. */
#define _GNU_SOURCE
#include "plugins/include/vxinput_plugin.h"

#include <dlfcn.h>
#include <link.h>
#include <stdio.h>
#include <string.h>

static int FindArchiveLibrary(struct dl_phdr_info* info, size_t size, void* found)
{
    (void)size;
    if (info->dlpi_name && strstr(info->dlpi_name, "/libarchive.so"))
        *(int*)found = 1;
    return 0;
}

static int ArchiveLibraryLoaded(void)
{
    int found = 0;
    dl_iterate_phdr(FindArchiveLibrary, &found);
    return found;
}

int main(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    char memberPath[4096];
    snprintf(memberPath, sizeof memberPath, "%s/%s", argv[2], argv[3]);

    void* library = dlopen(argv[1], RTLD_LAZY | RTLD_LOCAL);
    Tvxinput_Plugin_InterfaceProc entry =
        library ? (Tvxinput_Plugin_InterfaceProc)dlsym(library, vxinput_EntryPointName) : NULL;
    Tvxinput_plugin_structure* plugin = entry ? entry() : NULL;
    if (!plugin || !plugin->Info) {
        printf("no plug-in: %s\n", dlerror());
        return 1;
    }
    printf("formats %u\n", (unsigned)plugin->Info->FormatCount);
    printf("libarchive after the formats: %s\n", ArchiveLibraryLoaded() ? "loaded" : "not loaded");

    plugin->StartSession();
    const int opened = plugin->Open(argv[2]);
    const Tvxinput_stream* list = opened == 0 ? (const Tvxinput_stream*)plugin->Data : NULL;
    printf("listed %s, %lld bytes of records\n", opened == 0 ? "yes" : "no",
           list ? (long long)list->Size(list->Context) : -1LL);
    plugin->EndSession();

    plugin->StartSession();
    printf("unpacked %s\n", plugin->Save(memberPath, argv[4]) == 0 ? "yes" : "no");
    plugin->EndSession();
    printf("libarchive after the archive: %s\n", ArchiveLibraryLoaded() ? "loaded" : "not loaded");
    return 0;
}
