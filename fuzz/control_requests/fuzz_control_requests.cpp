// The external-control requests as another program sends them: the bytes go through the local
// socket to the player's server (the framing of requests lives in the server's reading, so the
// loopback connection is the way in), written in pieces of the size the first byte gives. Every
// whole 12-byte request must reach the handler once, in order, with its three numbers, and its
// answer must come back to the client in the same order; the message number finds its row in
// the message table exactly when it is one of 6121..6220; half a request at the end must not
// keep the connection once the client goes.
#include "fuzz/fuzz_target.h"

#include "plugins/control_client.h"
#include "plugins/control_socket_path.h"
#include "plugins/control_socket_server.h"
#include "plugins/player_api_messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace morvex;

struct Request {
    int32_t message, wParam, lParam;
    bool operator==(const Request&) const = default;
};

int32_t AnswerTo(const Request& r)
{
    return int32_t(uint32_t(r.message) ^ (uint32_t(r.wParam) * 3u) ^ (uint32_t(r.lParam) * 7u));
}

std::vector<Request>& Handled()
{
    static std::vector<Request> handled;
    return handled;
}

// One server for the whole run, as the player keeps one.
ControlSocketServer& Server(QString& path)
{
    static QString socketPath;
    static std::unique_ptr<ControlSocketServer> server;
    if (!server) {
        socketPath = fuzz::ScratchFolder(QStringLiteral("runtime")) + QStringLiteral("control");
        if (!PrepareControlSocketFolder(socketPath))
            std::abort();
        server = std::make_unique<ControlSocketServer>([](int32_t m, int32_t w, int32_t l) {
            const PlayerApiMessageRow* row = FindPlayerApiMessage(m);
            const bool inTable = m >= PlayerApiFirstMessage && m <= PlayerApiLastMessage;
            if (bool(row) != inTable || (row && row->Number != m))
                std::abort();
            Handled().push_back({m, w, l});
            return AnswerTo({m, w, l});
        });
        if (!server->Listen(socketPath))
            std::abort();
    }
    path = socketPath;
    return *server;
}

// Runs the events until `done` or a few seconds passed; false when it never came.
bool ServeUntil(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace

MORVEX_FUZZ_TARGET(control_requests)
{
    if (size == 0)
        return 0;
    QString path;
    ControlSocketServer& server = Server(path);
    Handled().clear();
    const size_t piece = data[0] == 0 ? size : data[0];
    const uint8_t* stream = data + 1;
    const size_t length = size - 1;

    std::vector<Request> sent;
    for (size_t at = 0; at + ControlSocketServer::RequestSize <= length; at += ControlSocketServer::RequestSize)
        sent.push_back({qFromLittleEndian<int32_t>(stream + at), qFromLittleEndian<int32_t>(stream + at + 4),
                        qFromLittleEndian<int32_t>(stream + at + 8)});

    {
        ControlClientConnection client;
        if (!client.Connect(path) || !ServeUntil([&] { return server.ConnectionCount() == 1; }))
            std::abort();
        for (size_t at = 0; at < length; at += piece) {
            if (!client.SendBytes(stream + at, std::min(piece, length - at)))
                std::abort();
            QCoreApplication::processEvents();
        }
        if (!ServeUntil([&] { return Handled().size() >= sent.size(); }) || Handled() != sent)
            std::abort();
        for (const Request& request : sent) {
            const std::optional<int32_t> answer = client.ReadAnswer();
            if (!answer || *answer != AnswerTo(request))
                std::abort();
        }
    }
    // The client went: its connection (and any half request it left) goes too, and nothing
    // more reached the handler.
    if (!ServeUntil([&] { return server.ConnectionCount() == 0; }) || Handled() != sent)
        std::abort();
    return 0;
}
