// A tiny HTTP/1.1 server on 127.0.0.1 for tests: serves scripted responses by path from a
// thread of its own (the code under test may block the test's thread while it downloads).
// Unknown paths get 404. Loopback only; one request per connection. A held path plays a server
// that answers slowly: its requests wait unanswered until the test releases them.
#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace morvex::test {

class LoopbackHttpServer {
public:
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray headers;   // extra header lines, each ending in "\r\n"
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    bool listening() const { return m_listen >= 0; }
    void serve(const QByteArray& path, const Response& response);
    // "http://127.0.0.1:<port>" + path
    QString url(const QByteArray& path) const;
    // The paths requested so far, in order.
    std::vector<QByteArray> requestedPaths() const;

    // Requests for path wait, unanswered, until release().
    void hold(const QByteArray& path);
    // Answers every waiting request and holds nothing any more.
    void release();
    // The number of requests waiting now.
    size_t waiting() const;

    // A loopback address on which nothing listens (connections are refused).
    static QString refusedUrl(const QByteArray& path);

private:
    struct Waiting {
        int client;
        QByteArray path;
    };

    void run();
    // False when the request was set aside to wait; the connection then stays open.
    bool answer(int client);
    QByteArray reply(const QByteArray& path) const; // with m_mutex held

    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    unsigned short m_port = 0;
    mutable std::mutex m_mutex;
    std::map<QByteArray, Response> m_routes;
    std::vector<QByteArray> m_requests;
    std::vector<QByteArray> m_held;
    std::vector<Waiting> m_waiting;
    std::thread m_thread;
};

} // namespace morvex::test
