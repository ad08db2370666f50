// Test archives; see archive_fixtures.h.
#include "tests/inputplugins/archive_fixtures.h"

#include <QFile>
#include <archive.h>
#include <archive_entry.h>
#include <memory>

namespace morvex::test {

namespace {

// Deleter for the writer held in WriteArchive, so that each early return there still frees it.
struct WriterFree {
    void operator()(struct archive* a) const { archive_write_free(a); }
};
// Deleter for one entry; each entry is freed at the end of its loop pass, or on an early return
// after its header fails.
struct EntryFree {
    void operator()(struct archive_entry* e) const { archive_entry_free(e); }
};

// Sets the container format and, for the compressed tar kinds, adds the matching filter; false as
// soon as either call does not return ARCHIVE_OK.
bool ChooseFormat(struct archive* a, ArchiveKind kind)
{
    switch (kind) {
    case ArchiveKind::Zip: return archive_write_set_format_zip(a) == ARCHIVE_OK;
    case ArchiveKind::SevenZip: return archive_write_set_format_7zip(a) == ARCHIVE_OK;
    case ArchiveKind::Tar: return archive_write_set_format_pax_restricted(a) == ARCHIVE_OK;
    case ArchiveKind::TarGzip:
        return archive_write_set_format_pax_restricted(a) == ARCHIVE_OK
               && archive_write_add_filter_gzip(a) == ARCHIVE_OK;
    case ArchiveKind::TarBzip2:
        return archive_write_set_format_pax_restricted(a) == ARCHIVE_OK
               && archive_write_add_filter_bzip2(a) == ARCHIVE_OK;
    case ArchiveKind::TarXz:
        return archive_write_set_format_pax_restricted(a) == ARCHIVE_OK && archive_write_add_filter_xz(a) == ARCHIVE_OK;
    }
    // Reached only for a value outside the listed kinds.
    return false;
}

} // namespace

const char* ArchiveExtension(ArchiveKind kind)
{
    switch (kind) {
    case ArchiveKind::Zip: return ".zip";
    case ArchiveKind::SevenZip: return ".7z";
    case ArchiveKind::Tar: return ".tar";
    case ArchiveKind::TarGzip: return ".tar.gz";
    case ArchiveKind::TarBzip2: return ".tar.bz2";
    case ArchiveKind::TarXz: return ".tar.xz";
    }
    return "";
}

bool WriteArchive(const QString& path, ArchiveKind kind, const std::vector<ArchiveEntry>& entries)
{
    std::unique_ptr<struct archive, WriterFree> a(archive_write_new());
    // Format and filters must be chosen before the file is opened, so ChooseFormat runs first in
    // this chain.
    if (!a || !ChooseFormat(a.get(), kind)
        || archive_write_open_filename(a.get(), QFile::encodeName(path).constData()) != ARCHIVE_OK)
        return false;
    for (const ArchiveEntry& e : entries) {
        std::unique_ptr<struct archive_entry, EntryFree> entry(archive_entry_new());
        // The name goes in as raw bytes, unchecked, so names such as "../x", absolute paths or
        // "cd2/.." reach the archive as written.
        archive_entry_copy_pathname(entry.get(), e.name.constData());
        if (e.folder) {
            archive_entry_set_filetype(entry.get(), AE_IFDIR);
            archive_entry_set_perm(entry.get(), 0755);
        } else if (!e.linkTarget.isEmpty()) {
            archive_entry_set_filetype(entry.get(), AE_IFLNK);
            archive_entry_copy_symlink(entry.get(), e.linkTarget.constData());
            archive_entry_set_perm(entry.get(), 0777);
        } else {
            archive_entry_set_filetype(entry.get(), AE_IFREG);
            archive_entry_set_perm(entry.get(), 0644);
            // The size has to be in the header before it is written, since tar and zip record it
            // there; an empty content gives size 0.
            archive_entry_set_size(entry.get(), e.content.size());
        }
        if (archive_write_header(a.get(), entry.get()) != ARCHIVE_OK)
            return false;
        // Data follows only for regular files with content; a short or negative count from
        // archive_write_data fails the write.
        if (!e.folder && e.linkTarget.isEmpty() && !e.content.isEmpty()
            && archive_write_data(a.get(), e.content.constData(), size_t(e.content.size())) != e.content.size())
            return false;
    }
    // Closing flushes the filters and the format's trailing records, so an archive is only
    // complete once this returns ARCHIVE_OK.
    return archive_write_close(a.get()) == ARCHIVE_OK;
}

} // namespace morvex::test
