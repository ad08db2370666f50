// A tiny HTTP/1.1 server on 127.0.0.1 for tests: serves scripted responses by path from a
// thread of its own (the code under test may block the test's thread while it downloads).
// Unknown paths get 404. Loopback only; one request per connection.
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

    // A loopback address on which nothing listens (connections are refused).
    static QString refusedUrl(const QByteArray& path);

private:
    void run();
    void answer(int client);

    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    unsigned short m_port = 0;
    mutable std::mutex m_mutex;
    std::map<QByteArray, Response> m_routes;
    std::vector<QByteArray> m_requests;
    std::thread m_thread;
};

} // namespace morvex::test
