// Saving into a file-size limit in a child process; see file_size_limit.h.
#include "tests/support/file_size_limit.h"

#include "core/unique_fd.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace morvex::test {

namespace {

// Loops because write() may take only part of the bytes; it stops at the first write that fails or
// writes nothing, leaving the rest unwritten.
void WriteAllTo(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

// The child's side: it never returns, so nothing of the test (its folders' clean-up, the test
// framework's reports) runs twice.
[[noreturn]] void RunChild(int resultFd, qint64 limitBytes, const std::function<QString()>& save)
{
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of the signal killing
    // the child, which the parent would report as an abnormal end.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{rlim_t(limitBytes), rlim_t(limitBytes)};
    // Exit codes 2 and 3 tell a failed limit from an exception in `save`; the parent accepts only
    // 0.
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        ::_exit(2);
    try {
        WriteAllTo(resultFd, save().toUtf8());
    } catch (...) {
        ::_exit(3);
    }
    ::_exit(0);
}

} // namespace

QString RunWithFileSizeLimit(qint64 limitBytes, const std::function<QString()>& save)
{
    int ends[2];
    if (::pipe(ends) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    UniqueFd readEnd(ends[0]);
    UniqueFd writeEnd(ends[1]);
    const pid_t child = ::fork();
    if (child == 0) {
        readEnd.Reset();
        RunChild(writeEnd.Get(), limitBytes, save);
    }
    // The parent drops its copy of the write end so that read() returns 0 once the child exits;
    // otherwise the loop below would never end.
    writeEnd.Reset();
    QByteArray result;
    char block[4096];
    // Reads until end of file, retrying after EINTR and stopping on any other error.
    for (ssize_t n; (n = ::read(readEnd.Get(), block, sizeof block)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        result.append(block, qsizetype(n));
    }
    int status = 0;
    // child < 0 means fork() failed; the read loop then ended at once, since no write end was left
    // open.
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        ADD_FAILURE() << "the child process could not be started or waited for";
    else
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child ended with status " << status;
    return QString::fromUtf8(result);
}

} // namespace morvex::test
