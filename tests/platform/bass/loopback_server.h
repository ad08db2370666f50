// A one-thread TCP server on 127.0.0.1 for the internet-stream tests. Each accepted connection
// has its request read (up to the blank line) and is then handed to the test's handler, which
// writes whatever reply the case needs; the connection is closed when the handler returns.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace morvex::test {

class LoopbackServer {
public:
    using Handler = std::function<void(int fd, const std::string& request)>;
    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    uint16_t port() const { return m_port; }
    std::string url(const std::string& path = "/stream") const;

    // Writes everything; false once the peer has gone.
    static bool Send(int fd, const void* data, size_t bytes);
    static bool Send(int fd, const std::string& text) { return Send(fd, text.data(), text.size()); }
    // A port on 127.0.0.1 where nothing listens.
    static uint16_t UnusedPort();

private:
    void run();

    Handler m_handler;
    int m_listen = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// One Shoutcast metadata block: the length byte (in units of 16) and the text padded with zeros
// to a multiple of 16 bytes, or to `padTo` bytes when that is longer.
std::string MetaBlock(const std::string& text, size_t padTo = 0);

// Lets a server's handler hold back part of a reply until the test opens it. The wait has a
// generous safety limit so a failing test cannot hang.
class Gate {
public:
    void open();
    void wait();

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_open = false;
};

} // namespace morvex::test
