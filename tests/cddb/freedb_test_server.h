// A loopback freedb server for the client tests: answers each POST by its command (the text
// of "cmd=" up to the next "&"), or the submission CGI with its own reply, and records every
// request. A case may take over the connection itself (a silent server, a broken reply).
#pragma once

#include "cddb/cddb_connect.h"
#include "tests/support/loopback_http_server.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace morvex::test {

class FreedbTestServer {
public:
    FreedbTestServer() : m_server([this](int fd, const LoopbackRequest& request) { Handle(fd, request); }) {}

    // The reply to commands that begin with `command` ("cddb+query", "cddb+read", "sites").
    void Reply(const std::string& command, const QByteArray& text)
    {
        std::lock_guard lock(m_mutex);
        m_replies[command] = text;
    }
    void ReplyToSubmissions(const QByteArray& text) { Reply(kSubmit, text); }
    // Takes over every connection from now on.
    void TakeOver(LoopbackHttpServer::Handler handler)
    {
        std::lock_guard lock(m_mutex);
        m_takeOver = std::move(handler);
    }

    std::vector<LoopbackRequest> Requests() const { return m_server.Requests(); }
    bool Listening() const { return m_server.Listening(); }
    // The client's server fields for this server.
    void Connect(TCDDBConnect& client) const
    {
        client.ServerAddress = QStringLiteral("127.0.0.1:%1").arg(m_server.Port());
        client.ServerAdditionalAddress = QStringLiteral("/~cddb/cddb.cgi");
        client.ServerType = TServerType1::HTTP;
    }

private:
    static constexpr const char* kSubmit = "<submit>";

    void Handle(int fd, const LoopbackRequest& request)
    {
        LoopbackHttpServer::Handler takeOver;
        QByteArray text = "500 Command unknown\r\n";
        {
            std::lock_guard lock(m_mutex);
            takeOver = m_takeOver;
            std::string command = request.path == "/~cddb/submit.cgi" ? kSubmit : request.body;
            if (command.rfind("cmd=", 0) == 0)
                command = command.substr(4, command.find('&') - 4);
            for (const auto& [prefix, reply] : m_replies) {
                if (command.rfind(prefix, 0) == 0)
                    text = reply;
            }
        }
        if (takeOver)
            takeOver(fd, request);
        else
            LoopbackHttpServer::Reply(fd, {200, text, "Content-Type: text/plain\r\n"});
    }

    std::mutex m_mutex;
    std::map<std::string, QByteArray> m_replies;
    LoopbackHttpServer::Handler m_takeOver;
    LoopbackHttpServer m_server;
};

} // namespace morvex::test
