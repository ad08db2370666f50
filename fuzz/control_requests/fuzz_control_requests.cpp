// The external-control requests as another program sends them: the bytes go through the local
// socket to the player's server (the framing of requests lives in the server's reading, so the
// loopback connection is the way in), written in pieces of the size the first byte's low seven
// bits give (0: all at once). The stream is read by the protocol's rules: every message of the
// table reaches the handler once, in order, with its three numbers; every well-formed hand-over
// reaches the player with its files; each gets its answer in the same order; the first request
// that is neither ends the connection, and nothing after it is handled; half a request at the
// end must not keep the connection once the client goes or, when the first byte's high bit is
// set, once its time runs out.
//
// The server's time for a request is driven by the harness, not by the clock: a busy machine
// may take longer between two pieces than the player's 2 s, and the outcome must not depend on
// it.
#include "fuzz/fuzz_target.h"

#include "core/command_line_names.h"
#include "plugins/control_client.h"
#include "plugins/control_protocol.h"
#include "plugins/control_socket_path.h"
#include "plugins/control_socket_server.h"
#include "plugins/player_api_messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string_view>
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

std::vector<QStringList>& HandedOver()
{
    static std::vector<QStringList> handedOver;
    return handedOver;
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
        server = std::make_unique<ControlSocketServer>(
            [](int32_t m, int32_t w, int32_t l) {
                const PlayerApiMessageRow* row = FindPlayerApiMessage(m);
                if (!row || row->Number != m)
                    std::abort();
                Handled().push_back({m, w, l});
                return AnswerTo({m, w, l});
            },
            [](const QStringList& files) { HandedOver().push_back(files); });
        server->DriveTimeOutByHand();
        if (!server->Listen(socketPath))
            std::abort();
    }
    path = socketPath;
    return *server;
}

// Runs the events until `done`; false when it has not come in a minute (it comes at once
// unless the server is at fault: the limit only ends a run that would hang).
bool ServeUntil(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// What the server must make of the stream.
struct Expected {
    std::vector<Request> messages;
    std::vector<QStringList> handOvers;
    std::vector<int32_t> answers; // in the order sent
    bool garbage = false;         // the connection ends at a request that is neither
    bool unfinished = false;      // otherwise, the stream ends in part of a request
};

Expected Read(const uint8_t* stream, size_t length)
{
    Expected e;
    size_t at = 0;
    while (at + ControlRequestSize <= length) {
        const Request r{GetLittleEndian32(stream + at), GetLittleEndian32(stream + at + 4),
                        GetLittleEndian32(stream + at + 8)};
        at += ControlRequestSize;
        const ControlRequestKind kind = ClassifyControlRequest(r.message, r.wParam, r.lParam);
        if (kind == ControlRequestKind::Message) {
            e.messages.push_back(r);
            e.answers.push_back(AnswerTo(r));
            continue;
        }
        if (kind == ControlRequestKind::HandOver) {
            if (at + size_t(r.wParam) > length)
                break; // its names never all come
            const auto files = DecodeHandOverFiles(
                std::string_view(reinterpret_cast<const char*>(stream + at), size_t(r.wParam)), r.lParam);
            at += size_t(r.wParam);
            if (files) {
                e.handOvers.push_back(CommandLineFileNames(*files));
                e.answers.push_back(r.lParam);
                continue;
            }
        }
        e.garbage = true;
        break;
    }
    e.unfinished = !e.garbage && at < length;
    return e;
}

} // namespace

MORVEX_FUZZ_TARGET(control_requests)
{
    if (size == 0)
        return 0;
    QString path;
    ControlSocketServer& server = Server(path);
    Handled().clear();
    HandedOver().clear();
    const size_t piece = (data[0] & 0x7f) == 0 ? size : data[0] & 0x7f;
    const bool timesOut = (data[0] & 0x80) != 0;
    const uint8_t* stream = data + 1;
    const size_t length = size - 1;
    const Expected expected = Read(stream, length);

    {
        ControlClientConnection client;
        if (!client.Connect(path.toStdString()) || !ServeUntil([&] { return server.ConnectionCount() == 1; }))
            std::abort();
        for (size_t at = 0; at < length; at += piece) {
            // Once the server has closed the connection at garbage, the rest cannot go.
            if (!client.SendBytes(stream + at, std::min(piece, length - at)) && !expected.garbage)
                std::abort();
            QCoreApplication::processEvents();
        }
        if (!ServeUntil([&] {
                return Handled().size() >= expected.messages.size() && HandedOver().size() >= expected.handOvers.size();
            }))
            std::abort();
        for (const int32_t answer : expected.answers)
            if (client.ReadAnswer() != answer)
                std::abort();
        if (expected.unfinished && timesOut) {
            if (!ServeUntil([&] { return server.UnfinishedRequestCount() == 1; }))
                std::abort();
            server.ExpireTimeOuts();
        }
        // The player closes the connection at garbage or at the end of the time, not before.
        if (expected.garbage || (expected.unfinished && timesOut)) {
            if (!ServeUntil([&] { return server.ConnectionCount() == 0; }) || !client.ClosedByPlayer(60000))
                std::abort();
        } else if (server.ConnectionCount() != 1) {
            std::abort();
        }
    }
    // The client went: its connection (and any half request it left) goes too, and nothing
    // more reached the handler or the player.
    if (!ServeUntil([&] { return server.ConnectionCount() == 0; }) || Handled() != expected.messages
        || HandedOver() != expected.handOvers)
        std::abort();
    return 0;
}
