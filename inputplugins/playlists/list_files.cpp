// Playlist files; see list_files.h.
#include "inputplugins/playlists/list_files.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace morvex::inputplugins {

namespace {

// Closes a descriptor when it goes.
class FileDescriptor {
public:
    // Owns the descriptor it is given; a negative one means there is nothing to close.
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }
    // Closes now, reporting whether the last writes reached the file.
    bool Close()
    {
        // The member is cleared before close, so the destructor never closes the number a second
        // time, even when this close fails.
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Loops over short writes and retries on EINTR; a write of zero bytes counts as failure so the
// loop cannot spin.
bool WriteAll(int fd, const std::string& bytes)
{
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += size_t(written);
    }
    return true;
}

} // namespace

bool ReadListFile(const std::string& path, std::string& bytes)
{
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; fstat then turns down
    // anything that is not a regular file.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st;
    // The size is checked before reading, so an oversized file is refused without reading any of
    // it.
    if (file.Get() < 0 || ::fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode)
        || uint64_t(st.st_size) > kMaximumListBytes)
        return false;
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (bytes.size() + size_t(got) > kMaximumListBytes)
            return false; // grew while it was read
        bytes.append(buffer, size_t(got));
    }
}

bool ReplaceListFile(const std::string& path, const std::string& bytes)
{
    std::vector<char> temporary(path.begin(), path.end());
    for (const char c : std::string_view(".XXXXXX"))
        temporary.push_back(c);
    temporary.push_back('\0');
    // The temporary name is the path plus ".XXXXXX", filled in by mkostemp, in the same folder so
    // the rename stays within one file system.
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Get() < 0)
        return false;
    struct stat old;
    // stat follows a link, so the target's permission bits (setuid and sticky bits included) are
    // kept; a missing file gets 0644.
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    // fsync and a checked close come before the rename, so a write error held back until close
    // still stops the old list from being replaced.
    const bool written =
        ::fchmod(file.Get(), mode) == 0 && WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0 && file.Close();
    if (!written || ::rename(temporary.data(), path.c_str()) != 0) {
        ::unlink(temporary.data());
        return false;
    }
    return true;
}

// Example: "lists/a.m3u" in "/home/u" gives "/home/u/lists", and "/a.m3u" gives "/". When getcwd
// fails, a bare "a.m3u" gives ".".
std::string ListFolder(const std::string& path)
{
    std::string absolute = path;
    if (absolute.empty() || absolute.front() != '/') {
        char* current = ::getcwd(nullptr, 0);
        if (current) {
            absolute = std::string(current) + "/" + absolute;
            std::free(current);
        }
    }
    const size_t slash = absolute.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : absolute.substr(0, slash);
}

} // namespace morvex::inputplugins
