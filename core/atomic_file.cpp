// Temporary-file-and-rename saving; see atomic_file.h.
//
// Every step is checked by itself rather than trusting one final status: a buffered write can
// succeed while the flush behind it fails on a full disk, and a rename after such a flush puts
// an empty or cut-off file in place of the user's.
#include "core/atomic_file.h"

#include "core/byte_strings.h"
#include "core/unique_fd.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvex {

namespace {

// As many links as the system itself follows before it gives up (ELOOP).
constexpr int kMaxLinksFollowed = 40;

// The file a save replaces: a symbolic link is followed to the file it names (which need not
// exist yet), so the link stays and its file gets the new bytes. Empty for a loop of links.
QString SaveTarget(const QString& path)
{
    QString target = path;
    for (int links = 0; links < kMaxLinksFollowed; ++links) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        target = info.symLinkTarget();
    }
    return {};
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(std::min<qint64>(left, qint64(1) << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= n;
    }
    return true;
}

constexpr int kNameAttempts = 100;

// Six letters or digits, as mkstemp makes them.
QByteArray RandomNamePart()
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray part(6, '0');
    for (char& c : part)
        c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return part;
}

// The temporary file until it is renamed into place; removed when anything fails before.
class TemporaryFile {
public:
    TemporaryFile(const QByteArray& target, const struct stat* existing)
    {
        // Nobody else may read it while it is written when it is to take an existing file's
        // place (whose permissions follow before it does); a new file gets the usual ones
        // (0666 less the umask).
        for (int attempt = 0; attempt < kNameAttempts && !m_created; ++attempt) {
            m_name = target + '.' + RandomNamePart();
            m_fd =
                UniqueFd(::open(m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, existing ? 0600 : 0666));
            if (!m_fd.IsValid() && errno != EEXIST)
                return;
            m_created = m_fd.IsValid();
        }
        if (m_created && existing && ::fchmod(m_fd.Get(), existing->st_mode & 07777) != 0)
            m_fd.Reset();
    }
    ~TemporaryFile()
    {
        if (m_created)
            ::unlink(m_name.constData());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Fd() const { return m_fd.Get(); }
    bool IsOpen() const { return m_fd.IsValid(); }
    // Closes it; false when the close reports an error (a network file system tells of a
    // failed write only here).
    bool Close() { return ::close(m_fd.Release()) == 0; }
    bool RenameTo(const QByteArray& target)
    {
        if (::rename(m_name.constData(), target.constData()) != 0)
            return false;
        m_created = false;
        return true;
    }

private:
    QByteArray m_name;
    UniqueFd m_fd;
    bool m_created = false;
};

} // namespace

bool WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    const QString target = SaveTarget(path);
    if (target.isEmpty())
        return false;
    const QByteArray targetName = LocalFileName(target);
    struct stat existing {};
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    TemporaryFile temporary(targetName, exists ? &existing : nullptr);
    if (!temporary.IsOpen() || !WriteAll(temporary.Fd(), bytes) || ::fsync(temporary.Fd()) != 0)
        return false;
    // What the disk holds now, asked of the disk: every byte, no more and no fewer.
    struct stat written {};
    if (::fstat(temporary.Fd(), &written) != 0 || written.st_size != qint64(bytes.size()))
        return false;
    return temporary.Close() && temporary.RenameTo(targetName);
}

} // namespace morvex
