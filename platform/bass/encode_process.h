// An external encoder program fed through its standard input. Started with posix_spawn from an
// argument vector (never through a shell); output and error output go to /dev/null so that a
// chatty encoder cannot fill a pipe nobody reads. Writes are bounded: an encoder that stops
// reading for longer than the stall limit, or exits, is treated as finished and never blocks or
// kills the player (SIGPIPE is ignored process-wide once an encoder has been started).
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace morvex::bass {

class EncoderProcess {
public:
    // Starts args[0] with the arguments. A bare program name is looked for beside the program
    // first, then on PATH. Null when the program cannot be started.
    static std::unique_ptr<EncoderProcess> Start(const std::vector<std::string>& args);
    ~EncoderProcess();
    EncoderProcess(const EncoderProcess&) = delete;
    EncoderProcess& operator=(const EncoderProcess&) = delete;

    // Writes all bytes; false (and the pipe closed) once the encoder is gone or stalled.
    bool Write(const void* data, size_t bytes);
    // True while the program runs and its input is open.
    bool Running();
    // Closes the input and waits for the program to end (killing it after the stall limit).
    void Finish();
    // After Finish(): the program did not end with exit status 0 (an error, a signal, or killed
    // for stalling).
    bool Failed() const { return m_exited && m_status != 0; }

    // How long a write may wait for the encoder to take data, and how long Finish() waits.
    static void SetStallLimitMs(int ms);

private:
    EncoderProcess(pid_t pid, int fd) : m_pid(pid), m_fd(fd) {}
    void CloseInput();
    bool Reap(bool wait);

    pid_t m_pid;
    int m_fd;
    bool m_exited = false;
    int m_status = -1; // the wait status; -1 while unknown
};

} // namespace morvex::bass
