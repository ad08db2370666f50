// Starting and feeding external encoder programs.
#include "platform/bass/encode_process.h"

#include "core/program_paths.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace morvex::bass {

namespace {

std::atomic<int> g_stallLimitMs{15000};

void IgnoreSigpipeOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

// A program named without a folder is looked for beside the player first: that is where users
// put encoders that are not installed system-wide.
std::string ResolveProgram(const std::string& name)
{
    if (name.find('/') != std::string::npos)
        return name;
    const std::string beside = ProgramFolder().toStdString() + name;
    struct stat st {};
    if (::stat(beside.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(beside.c_str(), X_OK) == 0)
        return beside;
    return name;
}

struct SpawnActions {
    posix_spawn_file_actions_t actions;
    SpawnActions() { posix_spawn_file_actions_init(&actions); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
};

struct SpawnAttributes {
    posix_spawnattr_t attributes;
    SpawnAttributes() { posix_spawnattr_init(&attributes); }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes); }
};

} // namespace

void EncoderProcess::SetStallLimitMs(int ms)
{
    g_stallLimitMs = ms;
}

std::unique_ptr<EncoderProcess> EncoderProcess::Start(const std::vector<std::string>& args)
{
    if (args.empty() || args[0].empty())
        return nullptr;
    IgnoreSigpipeOnce();

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return nullptr;

    SpawnActions actions;
    posix_spawn_file_actions_adddup2(&actions.actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions.actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    // The child starts with default signal handling, whatever the player ignores.
    SpawnAttributes attributes;
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes.attributes, &defaults);
    posix_spawnattr_setflags(&attributes.attributes, POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const std::string program = ResolveProgram(args[0]);
    pid_t pid = 0;
    const int rc =
        ::posix_spawnp(&pid, program.c_str(), &actions.actions, &attributes.attributes, argv.data(), environ);
    ::close(fds[0]);
    if (rc != 0) {
        ::close(fds[1]);
        return nullptr;
    }
    ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);
    return std::unique_ptr<EncoderProcess>(new EncoderProcess(pid, fds[1]));
}

EncoderProcess::~EncoderProcess()
{
    Finish();
}

bool EncoderProcess::Write(const void* data, size_t bytes)
{
    const auto* p = static_cast<const char*>(data);
    while (bytes > 0 && m_fd >= 0) {
        const ssize_t n = ::write(m_fd, p, bytes);
        if (n > 0) {
            p += n;
            bytes -= static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) {
            pollfd pfd{m_fd, POLLOUT, 0};
            const int ready = ::poll(&pfd, 1, g_stallLimitMs.load());
            if (ready > 0 && !(pfd.revents & (POLLERR | POLLHUP)))
                continue;
            if (ready < 0 && errno == EINTR)
                continue;
        }
        // Broken pipe, an error or a stalled encoder: it gets nothing more.
        CloseInput();
        return false;
    }
    return m_fd >= 0;
}

bool EncoderProcess::Running()
{
    if (m_fd < 0)
        return false;
    return !Reap(false);
}

void EncoderProcess::CloseInput()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

// True once the program has ended (and was reaped).
bool EncoderProcess::Reap(bool wait)
{
    if (m_exited)
        return true;
    int status = 0;
    const pid_t r = ::waitpid(m_pid, &status, wait ? 0 : WNOHANG);
    if (r == m_pid) {
        m_exited = true;
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    } else if (r < 0 && errno == ECHILD) {
        m_exited = true; // reaped elsewhere: its status is unknown, so no failure is claimed
        m_status = 0;
    }
    return m_exited;
}

void EncoderProcess::Finish()
{
    CloseInput();
    if (m_exited)
        return;
    // An encoder normally ends soon after its input closes; one that hangs is killed after
    // the stall limit so that stopping never blocks for ever.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(g_stallLimitMs.load());
    while (!Reap(false)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(m_pid, SIGKILL);
            Reap(true);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace morvex::bass
