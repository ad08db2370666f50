// Zip files for tests on libarchive; see zip_writer.h.
#include "tests/support/zip_writer.h"

#include "core/byte_strings.h"

#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <memory>

namespace morvex::test {

bool WriteZip(const QString& path, const std::vector<ZipMember>& members, ZipNames names)
{
    // The archive is freed on every return, including the early failures below.
    std::unique_ptr<archive, decltype(&archive_write_free)> zip(archive_write_new(), archive_write_free);
    // Creating the writer, choosing the zip format, setting the Latin-1 header charset when asked,
    // and opening the file must all succeed, or nothing is written.
    if (!zip || archive_write_set_format_zip(zip.get()) != ARCHIVE_OK
        || (names == ZipNames::Latin1
            && archive_write_set_options(zip.get(), "zip:hdrcharset=ISO-8859-1") != ARCHIVE_OK)
        || archive_write_open_filename(zip.get(), LocalFileName(path).constData()) != ARCHIVE_OK)
        return false;
    for (const ZipMember& m : members) {
        std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname(entry.get(), m.name.toUtf8().constData());
        if (m.directory) {
            archive_entry_set_filetype(entry.get(), AE_IFDIR);
            archive_entry_set_perm(entry.get(), 0755);
        } else if (!m.symlinkTarget.isEmpty()) {
            archive_entry_set_filetype(entry.get(), AE_IFLNK);
            archive_entry_set_perm(entry.get(), 0777);
            archive_entry_set_symlink(entry.get(), m.symlinkTarget.toUtf8().constData());
        } else {
            archive_entry_set_filetype(entry.get(), AE_IFREG);
            archive_entry_set_perm(entry.get(), 0644);
            // The declared size includes the zero padding. For example, 10 bytes of content with 3
            // MiB of zeros is 3145738.
            archive_entry_set_size(entry.get(), m.content.size() + m.zeros);
        }
        if (archive_write_header(zip.get(), entry.get()) != ARCHIVE_OK)
            return false;
        // Directories and links carry no data, and empty content writes none.
        if (!m.directory && m.symlinkTarget.isEmpty() && !m.content.isEmpty()
            && archive_write_data(zip.get(), m.content.constData(), m.content.size()) != m.content.size())
            return false;
        if (m.zeros > 0) {
            // Zeros go out in 1 MiB blocks, so a large member never needs a buffer of its full
            // size. For example, 2.5 MiB is written as 1 MiB, 1 MiB, then 0.5 MiB.
            const QByteArray block(1 << 20, '\0');
            for (qint64 left = m.zeros; left > 0; left -= block.size())
                if (archive_write_data(zip.get(), block.constData(), size_t(std::min<qint64>(left, block.size()))) < 0)
                    return false;
        }
    }
    // Closing writes the zip's central directory, so a failure here also means the file is
    // unusable.
    return archive_write_close(zip.get()) == ARCHIVE_OK;
}

} // namespace morvex::test
