/*
 * Test input plug-in on libarchive: lists and extracts the members of zip files.
 *
 * Built twice by CMake: as an archive plug-in (kind 2: Open lists the members as playlist
 * item records, Save extracts one member or "*" for all) and as a skin-archive plug-in
 * (kind 4: Open remembers the archive, Save unpacks all of it). VXTEST_KIND selects which.
 *
 * Extraction is deliberately strict, as any extractor the player relies on must be: only
 * regular-file members are written, each under its base name directly inside the target
 * folder; members that are links, have absolute names or contain a ".." component are
 * refused, and an existing link at the target path is never followed. A member larger than
 * VXTEST_MEMBER_BOUND is refused as too large, so tests see what the player makes of a member
 * past a plug-in's bound without writing one of gigabytes.
 */
#include "tests/input_plugin_fixtures/memory_stream.h"

#include <archive.h>
#include <archive_entry.h>

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

/* The preprocessor cannot see the header's enumerators, hence the plain numbers. */
#ifndef VXTEST_KIND
#define VXTEST_KIND 2
#endif
#define VXTEST_SKIN_ARCHIVE (VXTEST_KIND == 4)

#define EXPORT __attribute__((visibility("default")))

#define VXTEST_MEMBER_BOUND (1 << 20)

static char *g_openedArchive; /* kind 4: the archive given to Open */

/* ---- reading zip files ---- */

static struct archive *OpenZip(const char *path)
{
    struct archive *a = archive_read_new();
    if (!a)
        return NULL;
    archive_read_support_format_zip(a);
    if (archive_read_open_filename(a, path, 16384) != ARCHIVE_OK) {
        archive_read_free(a);
        return NULL;
    }
    return a;
}

static int IsRegularMember(struct archive_entry *entry)
{
    return archive_entry_filetype(entry) == AE_IFREG && archive_entry_hardlink(entry) == NULL
           && archive_entry_symlink(entry) == NULL;
}

/* A name is safe when it is relative and has no ".." component ("/" or "\" separated). */
static int IsSafeMemberName(const char *name)
{
    if (!name || !*name || name[0] == '/' || name[0] == '\\')
        return 0;
    const char *p = name;
    while (*p) {
        size_t n = strcspn(p, "/\\");
        if (n == 2 && p[0] == '.' && p[1] == '.')
            return 0;
        p += n;
        if (*p)
            ++p;
    }
    return 1;
}

static const char *BaseName(const char *name)
{
    const char *slash = strrchr(name, '/');
    return slash ? slash + 1 : name;
}

static int WriteMember(struct archive *a, const char *folder, const char *name)
{
    const char *base = BaseName(name);
    if (!*base || strcmp(base, ".") == 0 || strcmp(base, "..") == 0)
        return 0;
    size_t length = strlen(folder) + 1 + strlen(base) + 1;
    char *target = malloc(length);
    if (!target)
        return 0;
    strcpy(target, folder);
    if (length > 2 && target[strlen(target) - 1] != '/')
        strcat(target, "/");
    strcat(target, base);
    int fd = open(target, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    free(target);
    if (fd < 0)
        return 0;
    int ok = 1;
    char buffer[16384];
    for (;;) {
        la_ssize_t got = archive_read_data(a, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            ok = 0;
            break;
        }
        for (la_ssize_t done = 0; done < got;) {
            ssize_t written = write(fd, buffer + done, (size_t)(got - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                ok = 0;
                break;
            }
            done += written;
        }
        if (!ok)
            break;
    }
    if (close(fd) != 0)
        ok = 0;
    return ok;
}

/* Extracts the member named `member` ("*" = every member) of `archivePath` into `folder`.
   Returns 0 on success: for "*" when every safe member was written, for one member when it
   exists, is safe and was written. */
static int32_t ExtractMembers(const char *archivePath, const char *member, const char *folder)
{
    struct stat st;
    if (stat(folder, &st) != 0 || !S_ISDIR(st.st_mode))
        return 1;
    struct archive *a = OpenZip(archivePath);
    if (!a)
        return 1;
    int all = strcmp(member, "*") == 0;
    int32_t result = all ? 0 : 1;
    struct archive_entry *entry;
    int status;
    while ((status = archive_read_next_header(a, &entry)) == ARCHIVE_OK) {
        const char *name = archive_entry_pathname(entry);
        if (!name || (!all && strcmp(name, member) != 0))
            continue;
        if (!IsRegularMember(entry) || !IsSafeMemberName(name)) {
            if (!all)
                break;
            continue;
        }
        if (archive_entry_size(entry) > VXTEST_MEMBER_BOUND) {
            result = vxinput_MemberTooLarge;
            break;
        }
        if (!WriteMember(a, folder, name)) {
            result = 1;
            break;
        }
        if (!all) {
            result = 0;
            break;
        }
    }
    if (status != ARCHIVE_OK && status != ARCHIVE_EOF)
        result = 1;
    archive_read_free(a);
    return result;
}

/* Splits "archive/member" at the shortest leading part that is an existing regular file. */
MAYBE_UNUSED static int SplitArchiveAndMember(const char *path, char **archive, const char **member)
{
    size_t length = strlen(path);
    char *copy = malloc(length + 1);
    if (!copy)
        return 0;
    memcpy(copy, path, length + 1);
    for (size_t i = 1; i < length; ++i) {
        if (path[i] != '/')
            continue;
        copy[i] = '\0';
        struct stat st;
        if (stat(copy, &st) == 0 && S_ISREG(st.st_mode)) {
            *archive = copy;
            *member = path + i + 1;
            return 1;
        }
        copy[i] = '/';
    }
    free(copy);
    return 0;
}

/* ---- session procedures ---- */

static Tvxinput_plugin_structure g_plugin; /* defined with its procedures at the end */

static int32_t StartSession(void)
{
    ResetStream();
    g_plugin.Data = NULL;
    return 0;
}

MAYBE_UNUSED static int32_t ListMembers(const char *fileName)
{
    struct archive *a = OpenZip(fileName);
    if (!a)
        return 1;
    int32_t result = 0;
    struct archive_entry *entry;
    int status;
    while ((status = archive_read_next_header(a, &entry)) == ARCHIVE_OK) {
        if (!IsRegularMember(entry))
            continue;
        if (!AppendItemRecord(archive_entry_pathname(entry), archive_entry_size(entry))) {
            result = 1;
            break;
        }
    }
    if (status != ARCHIVE_OK && status != ARCHIVE_EOF)
        result = 1;
    archive_read_free(a);
    if (result != 0)
        return result;
    ExposeStream(&g_plugin.Data);
    return 0;
}

static int32_t Open(const char *fileName)
{
    if (!fileName)
        return 1;
#if VXTEST_SKIN_ARCHIVE
    struct archive *a = OpenZip(fileName);
    if (!a)
        return 1;
    archive_read_free(a);
    free(g_openedArchive);
    g_openedArchive = strdup(fileName);
    return g_openedArchive ? 0 : 1;
#else
    return ListMembers(fileName);
#endif
}

static int32_t Save(const char *fileName, const char *folder)
{
    if (!fileName || !folder)
        return 1;
#if VXTEST_SKIN_ARCHIVE
    return g_openedArchive ? ExtractMembers(g_openedArchive, "*", folder) : 1;
#else
    char *archivePath;
    const char *member;
    if (!SplitArchiveAndMember(fileName, &archivePath, &member))
        return 1;
    int32_t result = ExtractMembers(archivePath, member, folder);
    free(archivePath);
    return result;
#endif
}

static void EndSession(void)
{
    ResetStream();
    free(g_openedArchive);
    g_openedArchive = NULL;
    g_plugin.Data = NULL;
}

#if VXTEST_SKIN_ARCHIVE
static const Tvxinput_plugin_Format_Record g_formats[] = {
    {"Zipped skin", ".zip"},
};
#define VXTEST_NAME "zipskins"
#define VXTEST_DESCRIPTION "Test zip skin reader"
#else
static const Tvxinput_plugin_Format_Record g_formats[] = {
    {"Zip archive", ".zip"},
    {"Compressed skin", ".vxs"},
};
#define VXTEST_NAME "testzip"
#define VXTEST_DESCRIPTION "Test zip archive reader"
#endif

static Tvxinput_plugin_INFO g_info = {
    1, VXTEST_DESCRIPTION, VXTEST_KIND, VXTEST_NAME, sizeof g_formats / sizeof g_formats[0], g_formats};

static Tvxinput_plugin_structure g_plugin = {0, 0, 0, &g_info, StartSession, Open, Save, EndSession};

EXPORT Tvxinput_plugin_structure *vxinput_Plugin_Interface(void)
{
    return &g_plugin;
}
