// A tiny HTTP server on 127.0.0.1 for tests, on a thread of its own (the code under test may
// block the test's thread while it talks to the server). Connections are taken one at a time,
// each request is read whole (head and Content-Length body) and recorded, and then either
//   - answered from the scripted responses by path (unknown paths get 404), or
//   - handed to the test's handler, which writes whatever the case needs (a live stream, a
//     stalled or broken reply, a reply chosen by the request's body).
// The connection is closed once the answer is written or the handler returns. A held path plays
// a server that answers slowly: its requests wait unanswered until the test releases them.
#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace morvex::test {

struct LoopbackRequest {
    std::string method;
    std::string path;
    std::string head; // the request line and header lines, ending with the blank line
    std::string body; // the Content-Length bytes that followed

    // The value of the first header named `name` (without regard to case), or "" when absent.
    std::string Header(const std::string& name) const;
};

class LoopbackHttpServer {
public:
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray headers; // extra header lines, each ending in "\r\n"
    };
    using Handler = std::function<void(int fd, const LoopbackRequest& request)>;

    // Answers from the responses set with Serve().
    LoopbackHttpServer();
    // Hands every connection to `handler`.
    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    bool Listening() const { return m_listen >= 0; }
    uint16_t Port() const { return m_port; }
    void Serve(const QByteArray& path, const Response& response);
    // "http://127.0.0.1:<port>" + path
    QString Url(const QByteArray& path) const;
    std::string Address(const std::string& path = "/stream") const;
    // What was requested so far, in order.
    std::vector<QByteArray> RequestedPaths() const;
    std::vector<LoopbackRequest> Requests() const;

    // Requests for path wait, unanswered, until Release().
    void Hold(const QByteArray& path);
    // Answers every waiting request and holds nothing any more.
    void Release();
    // The number of requests waiting now.
    size_t WaitingCount() const;

    // A whole HTTP/1.1 reply with Content-Length and "Connection: close".
    static bool Reply(int fd, const Response& response);
    // Writes everything; false once the peer has gone.
    static bool Send(int fd, const void* data, size_t bytes);
    static bool Send(int fd, const std::string& text) { return Send(fd, text.data(), text.size()); }
    // A loopback port, and an address on it, where nothing listens (connections are refused).
    static uint16_t UnusedPort();
    static QString RefusedUrl(const QByteArray& path);

private:
    struct Waiting {
        int client;
        QByteArray path;
    };

    void Start();
    void Run();
    // False when the request was set aside to wait; the connection then stays open.
    bool Answer(int client);
    Response Route(const QByteArray& path) const; // with m_mutex held

    Handler m_handler;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    uint16_t m_port = 0;
    mutable std::mutex m_mutex;
    std::map<QByteArray, Response> m_routes;
    std::vector<LoopbackRequest> m_requests;
    std::vector<QByteArray> m_held;
    std::vector<Waiting> m_waiting;
    std::thread m_thread;
};

// Lets a server's handler hold back part of a reply until the test opens it. The wait has a
// generous safety limit so a failing test cannot hang.
class Gate {
public:
    void Open();
    void Wait();

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_open = false;
};

} // namespace morvex::test
