// Playlists read through a playlist plug-in, with nesting: the input, split at "\n@@\n", is a
// set of playlists "0.fzl", "1.fzl", ... that a plug-in living in this program hands over as
// record streams (any row whose file name is "<n>.fzl" names playlist n, so playlists list one
// another and themselves). Playlist 0 is loaded as the user opens a playlist; the rows are then
// saved through the plug-in, which must receive exactly the rows' records. Addresses meet a
// proxy that refuses every connection, so a row that is an address fails at once.
#include "fuzz/fuzz_target.h"

#include "playlist/playlist_any_format.h"
#include "playlist/playlist_stream.h"
#include "plugins/input_plugin_host.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/memory_input_stream.h"

#include <QFileInfo>

#include <cstdlib>

namespace {

using namespace morvex;

QList<QByteArray> g_playlists;
test::MemoryInputStream g_stream; // what the plug-in hands over, or what the player writes into it
QByteArray g_saved;

const Tvxinput_plugin_Format_Record kFormats[] = {{"Fuzzed playlists", ".fzl"}};
Tvxinput_plugin_INFO g_info{1, "Fuzzed playlists", vxinput_KindPlaylist, "fuzzlist", 1, kFormats};
Tvxinput_plugin_structure g_plugin{};

int32_t StartSession()
{
    g_stream.Reset();
    g_plugin.Data = g_stream.Procedures();
    return 0;
}
int32_t Open(const char* fileName)
{
    const QString name = QFileInfo(QString::fromUtf8(fileName)).fileName();
    bool number = false;
    const int index = name.left(name.size() - 4).toInt(&number);
    if (!number || index < 0 || index >= g_playlists.size())
        return 1;
    g_stream.Reset(g_playlists[index]);
    return 0;
}
int32_t Save(const char*, const char*)
{
    g_saved = g_stream.Bytes();
    return 0;
}
void EndSession()
{
    g_plugin.Data = nullptr;
}

} // namespace

MORVEX_FUZZ_TARGET(playlist_plugins)
{
    static const bool refusingProxy = [] {
        const QByteArray proxy = "http://127.0.0.1:" + QByteArray::number(test::LoopbackHttpServer::UnusedPort());
        for (const char* name :
             {"http_proxy", "https_proxy", "HTTPS_PROXY", "ftp_proxy", "FTP_PROXY", "all_proxy", "ALL_PROXY"})
            qputenv(name, proxy);
        qunsetenv("no_proxy");
        qunsetenv("NO_PROXY");
        return true;
    }();
    (void)refusingProxy;
    fuzz::ForgetMessages();
    g_playlists.clear();
    QByteArray rest(reinterpret_cast<const char*>(data), qsizetype(size));
    for (qsizetype at; (at = rest.indexOf("\n@@\n")) >= 0; rest.remove(0, at + 4))
        g_playlists << rest.left(at);
    g_playlists << rest;
    const QString folder = fuzz::ScratchFolder(QStringLiteral("fuzzlists"));

    g_plugin = {0, nullptr, nullptr, &g_info, StartSession, Open, Save, EndSession};
    const fuzz::InstalledInputPlugin plugin(&g_plugin);
    PlaylistModel list;
    LoadPlaylistAny(list, folder + QStringLiteral("0.fzl"), true);
    g_saved.clear();
    SavePlaylistAny(list, folder + QStringLiteral("saved.fzl"));
    if (g_saved != PlaylistToBytes(list))
        std::abort();
    return 0;
}
