// Replies of a freedb server, served over the loopback: the input, split at "\n@@\n", gives
// the replies to the client's requests in turn - the query, the read of the entry it names (or
// of the first of several matches), the submission of an entry for an unknown disc (stored in
// the local database when accepted) - and then to the information commands.
#include "fuzz/fuzz_target.h"

#include "cddb/cddb_connect.h"
#include "cddb/cddb_dialog_callbacks.h"
#include "cddb/xmcd_text.h"
#include "tests/support/loopback_http_server.h"

#include <mutex>
#include <vector>

namespace {

using morvex::test::LoopbackHttpServer;

struct ReplyScript {
    std::mutex mutex;
    QList<QByteArray> replies;
    qsizetype next = 0;
};

ReplyScript& Script()
{
    static ReplyScript script;
    return script;
}

LoopbackHttpServer& Server()
{
    static LoopbackHttpServer server([](int fd, const morvex::test::LoopbackRequest&) {
        QByteArray body;
        {
            const std::lock_guard lock(Script().mutex);
            if (Script().next < Script().replies.size())
                body = Script().replies[Script().next++];
        }
        LoopbackHttpServer::Reply(fd, {200, body, {}});
    });
    return server;
}

} // namespace

MORVEX_FUZZ_TARGET(freedb_reply)
{
    using namespace morvex;
    fuzz::ForgetMessages();
    {
        const std::lock_guard lock(Script().mutex);
        Script().replies = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\n');
        // Lines back into replies at the "@@" lines.
        QList<QByteArray> replies{QByteArray()};
        for (const QByteArray& line : std::as_const(Script().replies)) {
            if (line == "@@")
                replies << QByteArray();
            else
                replies.last() += line + '\n';
        }
        Script().replies = replies;
        Script().next = 0;
    }
    const CDDBDialogCallbackSet kept = CDDBDialogCallbacks;
    CDDBDialogCallbacks.ShowMultipleMatches = [](TCDDBConnect&, const QStringList&) { return 0; };
    CDDBDialogCallbacks.ShowCDEntryEditor = [](TCDDBEntry&) { return true; };

    TCDDBConnect client;
    client.ServerAddress = QStringLiteral("127.0.0.1:%1").arg(Server().Port());
    client.ServerType = TServerType1::HTTP;
    client.ServerProtocolLevel = size > 0 && (data[0] & 1) ? 5 : 6;
    client.LocalCDDBPath = fuzz::ScratchFolder(QStringLiteral("freedbcddb"));
    client.RequestLimits.connectTimeoutMs = 2000;
    client.RequestLimits.totalTimeoutMs = 5000;
    TCDDBEntry entry;
    entry.DiscID = QStringLiteral("0d000603");
    entry.QueryString = QStringLiteral("0d000603 3 150 300 525 8");
    try {
        client.QueryCDDB(entry);
    } catch (const CDDBError&) {
    }
    client.CDDBSites();
    client.CDDBMotd();
    CDDBDialogCallbacks = kept;
    return 0;
}
