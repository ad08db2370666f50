// Reading archives; see archive_reader.h.
#include "inputplugins/archives/archive_reader.h"

#include "inputplugins/archives/member_names.h"

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace morvex::inputplugins {

namespace {

struct ArchiveFree {
    void operator()(struct archive* a) const { archive_read_free(a); }
};
using ArchiveReader = std::unique_ptr<struct archive, ArchiveFree>;

constexpr size_t kBlockBytes = 65536;

bool IsRegularFile(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

ArchiveReader OpenArchive(const std::string& path)
{
    if (!IsRegularFile(path))
        return nullptr;
    ArchiveReader a(archive_read_new());
    if (!a)
        return nullptr;
    archive_read_support_filter_gzip(a.get());
    archive_read_support_filter_bzip2(a.get());
    archive_read_support_filter_xz(a.get());
    archive_read_support_filter_lzma(a.get());
    archive_read_support_filter_zstd(a.get());
    archive_read_support_format_zip(a.get());
    archive_read_support_format_7zip(a.get());
    archive_read_support_format_tar(a.get());
    archive_read_support_format_rar(a.get());
    archive_read_support_format_rar5(a.get());
    if (archive_read_open_filename(a.get(), path.c_str(), kBlockBytes) != ARCHIVE_OK)
        return nullptr;
    return a;
}

// The member's name as UTF-8 where the archive says how to convert it, else its bytes.
const char* MemberName(struct archive_entry* entry)
{
    const char* name = archive_entry_pathname_utf8(entry);
    return name ? name : archive_entry_pathname(entry);
}

bool IsListable(struct archive_entry* entry, const char* name)
{
    return name && archive_entry_filetype(entry) == AE_IFREG && !archive_entry_hardlink(entry)
        && !archive_entry_symlink(entry) && IsSafeMemberName(name);
}

bool CopyData(struct archive* a, int fd)
{
    char buffer[kBlockBytes];
    for (;;) {
        const la_ssize_t got = archive_read_data(a, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0)
            return false;
        for (la_ssize_t done = 0; done < got;) {
            const ssize_t written = ::write(fd, buffer + done, size_t(got - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            done += written;
        }
    }
}

// Writes the current member's data as folder/base.
bool WriteMember(struct archive* a, const std::string& folder, const std::string& base)
{
    std::string temporary = folder + "/.vxinput-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, 0644) == 0 && CopyData(a, fd);
    ok = ::close(fd) == 0 && ok;
    const std::string target = folder + "/" + base;
    if (!ok || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

// Calls visit(entry, name) for the members in archive order while it answers true; the
// archive is whole when the walk ran to its end (ARCHIVE_EOF is the status then).
template <typename Visit>
int WalkMembers(struct archive* a, Visit&& visit)
{
    struct archive_entry* entry;
    int status;
    while ((status = archive_read_next_header(a, &entry)) == ARCHIVE_OK || status == ARCHIVE_WARN)
        if (!visit(entry, MemberName(entry)))
            return ARCHIVE_OK;
    return status;
}

bool IsFolder(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

bool ListArchiveMembers(const std::string& archive, std::vector<ArchiveMember>& members)
{
    members.clear();
    ArchiveReader a = OpenArchive(archive);
    if (!a)
        return false;
    return WalkMembers(a.get(), [&](struct archive_entry* entry, const char* name) {
        if (IsListable(entry, name))
            members.push_back({name, archive_entry_size_is_set(entry) ? archive_entry_size(entry) : 0});
        return true;
    }) == ARCHIVE_EOF;
}

bool ExtractArchiveMembers(const std::string& archive, const std::string& member, const std::string& folder)
{
    const bool all = member == "*";
    if (!IsFolder(folder) || (!all && !IsSafeMemberName(member)))
        return false;
    ArchiveReader a = OpenArchive(archive);
    if (!a)
        return false;
    bool found = false, written = true;
    const int status = WalkMembers(a.get(), [&](struct archive_entry* entry, const char* name) {
        if (!name || (!all && member != name))
            return true;
        found = true;
        // One member asked for must be a file that may be written; "*" passes over the others.
        if (!IsListable(entry, name))
            return written = all;
        written = WriteMember(a.get(), folder, std::string(MemberBaseName(name)));
        return written && all;
    });
    return written && (all ? status == ARCHIVE_EOF : found);
}

bool SplitMemberPath(const std::string& path, std::string& archive, std::string& member)
{
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string head = path.substr(0, slash);
        if (IsRegularFile(head)) {
            archive = head;
            member = path.substr(slash + 1);
            return true;
        }
    }
    return false;
}

} // namespace morvex::inputplugins
