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

#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

using namespace morvex;

QList<QByteArray> g_playlists;
QByteArray g_stream;          // what the plug-in hands over, or what the player writes into it
int64_t g_position = 0;
QByteArray g_saved;

int64_t StreamSize(void*) { return g_stream.size(); }
int64_t StreamSeek(void*, int64_t offset, int32_t origin)
{
    const int64_t base = origin == 0 ? 0 : origin == 1 ? g_position : g_stream.size();
    if (offset < -g_stream.size() || offset > g_stream.size() || base + offset < 0 || base + offset > g_stream.size())
        return -1;
    return g_position = base + offset;
}
int64_t StreamRead(void*, void* buffer, int64_t count)
{
    const int64_t n = std::max<int64_t>(0, std::min<int64_t>(count, g_stream.size() - g_position));
    std::memcpy(buffer, g_stream.constData() + g_position, size_t(n));
    g_position += n;
    return n;
}
int64_t StreamWrite(void*, const void* buffer, int64_t count)
{
    g_stream.truncate(g_position);
    g_stream.append(static_cast<const char*>(buffer), qsizetype(count));
    g_position += count;
    return count;
}
Tvxinput_stream g_pluginStream{nullptr, StreamSize, StreamSeek, StreamRead, StreamWrite};

const Tvxinput_plugin_Format_Record kFormats[] = {{"Fuzzed playlists", ".fzl"}};
Tvxinput_plugin_INFO g_info{1, "Fuzzed playlists", vxinput_KindPlaylist, "fuzzlist", 1, kFormats};
Tvxinput_plugin_structure g_plugin{};

int32_t StartSession()
{
    g_stream.clear();
    g_position = 0;
    g_plugin.Data = &g_pluginStream;
    return 0;
}
int32_t Open(const char* fileName)
{
    const QString name = QFileInfo(QString::fromUtf8(fileName)).fileName();
    bool number = false;
    const int index = name.left(name.size() - 4).toInt(&number);
    if (!number || index < 0 || index >= g_playlists.size())
        return 1;
    g_stream = g_playlists[index];
    g_position = 0;
    return 0;
}
int32_t Save(const char*, const char*)
{
    g_saved = g_stream;
    return 0;
}
void EndSession() { g_plugin.Data = nullptr; }

} // namespace

MORVEX_FUZZ_TARGET(playlist_plugins)
{
    static const bool refusingProxy = [] {
        const QByteArray proxy = "http://127.0.0.1:" + QByteArray::number(test::LoopbackHttpServer::UnusedPort());
        for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ftp_proxy", "FTP_PROXY", "all_proxy", "ALL_PROXY"})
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
