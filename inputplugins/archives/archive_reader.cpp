// Reading archives; see archive_reader.h.
#include "inputplugins/archives/archive_reader.h"

#include "inputplugins/archives/member_names.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/statvfs.h>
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

// The bytes the folder's file system has left for an unprivileged writer; 0 when it cannot tell.
int64_t FreeBytes(const std::string& folder)
{
    struct statvfs fs;
    if (::statvfs(folder.c_str(), &fs) != 0)
        return 0;
    const unsigned long long bytes = static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize;
    return int64_t(std::min<unsigned long long>(bytes, INT64_MAX));
}

// A full file system (or quota) is the bound's own reason, whatever the free space said before.
Extraction WriteFailure()
{
    return errno == ENOSPC || errno == EDQUOT ? Extraction::NoRoom : Extraction::Failed;
}

// Copies the current member's data to fd, one block at a time, up to the bound.
Extraction CopyData(struct archive* a, int fd, const UnpackBound& bound)
{
    char buffer[kBlockBytes];
    int64_t total = 0;
    for (;;) {
        const la_ssize_t got = archive_read_data(a, buffer, sizeof buffer);
        if (got == 0)
            return Extraction::Written;
        if (got < 0)
            return Extraction::Failed;
        total += got;
        if (total > bound.bytes)
            return bound.reason;
        for (la_ssize_t done = 0; done < got;) {
            const ssize_t written = ::write(fd, buffer + done, size_t(got - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return written < 0 ? WriteFailure() : Extraction::Failed;
            done += written;
        }
    }
}

// Writes the current member's data as folder/base. A member whose archive gives it a size past
// the bound is refused before anything is written; one that only turns out to be larger is
// stopped at the bound.
Extraction WriteMember(struct archive* a, struct archive_entry* entry, const std::string& folder,
                       const std::string& base, int64_t cap)
{
    const UnpackBound bound = MemberBound(FreeBytes(folder), cap);
    if (archive_entry_size_is_set(entry) && archive_entry_size(entry) > bound.bytes)
        return bound.reason;
    std::string temporary = folder + "/.vxinput-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return WriteFailure();
    Extraction result = ::fchmod(fd, 0644) == 0 ? CopyData(a, fd, bound) : Extraction::Failed;
    if (::close(fd) != 0 && result == Extraction::Written)
        result = WriteFailure();
    const std::string target = folder + "/" + base;
    if (result != Extraction::Written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return result == Extraction::Written ? Extraction::Failed : result;
    }
    return Extraction::Written;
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
    return WalkMembers(
               a.get(),
               [&](struct archive_entry* entry, const char* name) {
                   if (IsListable(entry, name))
                       members.push_back({name, archive_entry_size_is_set(entry) ? archive_entry_size(entry) : 0});
                   return true;
               })
           == ARCHIVE_EOF;
}

UnpackBound MemberBound(int64_t freeBytes, int64_t cap)
{
    const int64_t room = std::max<int64_t>(freeBytes - kFreeSpaceMargin, 0);
    return room < cap ? UnpackBound{room, Extraction::NoRoom} : UnpackBound{cap, Extraction::TooLarge};
}

Extraction ExtractArchiveMembers(const std::string& archive, const std::string& member, const std::string& folder,
                                 int64_t cap)
{
    const bool all = member == "*";
    if (!IsFolder(folder) || (!all && !IsSafeMemberName(member)))
        return Extraction::Failed;
    ArchiveReader a = OpenArchive(archive);
    if (!a)
        return Extraction::Failed;
    bool found = false;
    Extraction result = Extraction::Written;
    const int status = WalkMembers(a.get(), [&](struct archive_entry* entry, const char* name) {
        // Only what the listing shows is written: a link, folder or device passes by, also one
        // that carries the name of a file member after it.
        if (!name || (!all && member != name) || !IsListable(entry, name))
            return true;
        found = true;
        result = WriteMember(a.get(), entry, folder, std::string(MemberBaseName(name)), cap);
        return result == Extraction::Written && all;
    });
    if (result != Extraction::Written)
        return result;
    return (all ? status == ARCHIVE_EOF : found) ? Extraction::Written : Extraction::Failed;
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
