// libarchive, loaded when the plug-in first opens an archive instead of with the plug-in (see
// platform/system_library.h). The player loads every input plug-in at each start, to read its
// formats and again when the engine starts; linked to libarchive, this plug-in brought the
// library and its compression and crypto libraries into every start. The archive reader calls
// libarchive by its own names: those below, which forward to the loaded library. A function the
// reader starts to use must be added here (the plug-in is linked with every symbol defined).
#include "platform/lazy_library_loading.h"

#include <archive.h>
#include <archive_entry.h>

namespace {

// The lists hold several names a line, which the formatter would stair-step.
// clang-format off
#define MORVEX_ARCHIVE_FUNCTIONS(F)                                                                  \
    F(archive_read_new) F(archive_read_free) F(archive_read_support_filter_gzip)                    \
    F(archive_read_support_filter_bzip2) F(archive_read_support_filter_xz)                          \
    F(archive_read_support_filter_lzma) F(archive_read_support_filter_zstd)                         \
    F(archive_read_support_format_zip) F(archive_read_support_format_7zip)                          \
    F(archive_read_support_format_tar) F(archive_read_support_format_rar)                           \
    F(archive_read_support_format_rar5) F(archive_read_open_filename) F(archive_read_next_header)   \
    F(archive_read_data) F(archive_entry_pathname) F(archive_entry_pathname_utf8)                   \
    F(archive_entry_filetype) F(archive_entry_hardlink) F(archive_entry_symlink)                    \
    F(archive_entry_size_is_set) F(archive_entry_size)
// clang-format on

struct ArchiveFunctions {
    MORVEX_ARCHIVE_FUNCTIONS(MORVEX_LIBRARY_FUNCTION)
};

void FillTable(morvex::LibraryLookup& lookup, ArchiveFunctions& table)
{
    // The library's name since libarchive 3.0.
    lookup.Use(morvex::OpenSystemLibrary("libarchive.so.13"));
    MORVEX_ARCHIVE_FUNCTIONS(MORVEX_LOOK_UP)
}

using ArchiveLibrary = morvex::LazyLibrary<ArchiveFunctions>;

const ArchiveFunctions& Archive()
{
    return ArchiveLibrary::Functions();
}

} // namespace

extern "C" {

// The one way in: without the whole library no archive object is made, and every other
// function takes an archive or one of its entries.
struct archive* archive_read_new(void)
{
    return ArchiveLibrary::Load() ? Archive().archive_read_new() : nullptr;
}

int archive_read_free(struct archive* a)
{
    return Archive().archive_read_free(a);
}
int archive_read_support_filter_gzip(struct archive* a)
{
    return Archive().archive_read_support_filter_gzip(a);
}
int archive_read_support_filter_bzip2(struct archive* a)
{
    return Archive().archive_read_support_filter_bzip2(a);
}
int archive_read_support_filter_xz(struct archive* a)
{
    return Archive().archive_read_support_filter_xz(a);
}
int archive_read_support_filter_lzma(struct archive* a)
{
    return Archive().archive_read_support_filter_lzma(a);
}
int archive_read_support_filter_zstd(struct archive* a)
{
    return Archive().archive_read_support_filter_zstd(a);
}
int archive_read_support_format_zip(struct archive* a)
{
    return Archive().archive_read_support_format_zip(a);
}
int archive_read_support_format_7zip(struct archive* a)
{
    return Archive().archive_read_support_format_7zip(a);
}
int archive_read_support_format_tar(struct archive* a)
{
    return Archive().archive_read_support_format_tar(a);
}
int archive_read_support_format_rar(struct archive* a)
{
    return Archive().archive_read_support_format_rar(a);
}
int archive_read_support_format_rar5(struct archive* a)
{
    return Archive().archive_read_support_format_rar5(a);
}

int archive_read_open_filename(struct archive* a, const char* fileName, size_t blockSize)
{
    return Archive().archive_read_open_filename(a, fileName, blockSize);
}

int archive_read_next_header(struct archive* a, struct archive_entry** entry)
{
    return Archive().archive_read_next_header(a, entry);
}

la_ssize_t archive_read_data(struct archive* a, void* buffer, size_t size)
{
    return Archive().archive_read_data(a, buffer, size);
}

const char* archive_entry_pathname(struct archive_entry* e)
{
    return Archive().archive_entry_pathname(e);
}
const char* archive_entry_pathname_utf8(struct archive_entry* e)
{
    return Archive().archive_entry_pathname_utf8(e);
}
__LA_MODE_T archive_entry_filetype(struct archive_entry* e)
{
    return Archive().archive_entry_filetype(e);
}
const char* archive_entry_hardlink(struct archive_entry* e)
{
    return Archive().archive_entry_hardlink(e);
}
const char* archive_entry_symlink(struct archive_entry* e)
{
    return Archive().archive_entry_symlink(e);
}
int archive_entry_size_is_set(struct archive_entry* e)
{
    return Archive().archive_entry_size_is_set(e);
}
la_int64_t archive_entry_size(struct archive_entry* e)
{
    return Archive().archive_entry_size(e);
}

} // extern "C"
