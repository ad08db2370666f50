// The freedb server list: its file as the main window's first show loads it, saved as the close
// query saves it and loaded again (the servers must come back as they were loaded, and a file
// the list could not hold whole must be kept as it was); and the
// same bytes as a "sites" reply, whose accepted lines must all be valid HTTP server lines (a
// hostile server plants nothing else in the list) and survive a save and a reload too.
#include "fuzz/fuzz_target.h"

#include "cddb/freedb_server_list.h"
#include "core/program_paths.h"
#include "core/settings_records.h"

#include <cstdlib>

namespace {

using namespace morvex;

bool SameServer(const freedbServerStructure& a, const freedbServerStructure& b)
{
    return a.ServerName == b.ServerName && a.ServerType == b.ServerType && a.ProtocolLevel == b.ProtocolLevel
           && a.Port == b.Port && a.CGIPath == b.CGIPath && a.Latitude == b.Latitude && a.Longitude == b.Longitude
           && a.Description == b.Description;
}

// The list in use survives the close query's save and the next start's load.
void ExpectSavedListReadsBack()
{
    if (freedbServers.Count < 0 || freedbServers.Count > MaxFreedbServers
        || (freedbServers.Count > 0 && !CurrentFreedbServer()))
        std::abort();
    const freedbServersStructure loaded = freedbServers;
    SavefreedbServersToFile();
    freedbServers = {};
    LoadfreedbServersFromFile();
    if (freedbServers.Count != loaded.Count)
        std::abort();
    for (int32_t i = 0; i < loaded.Count; ++i)
        if (!SameServer(freedbServers.Servers[size_t(i)], loaded.Servers[size_t(i)]))
            std::abort();
}

} // namespace

MORVEX_FUZZ_TARGET(freedb_server_list)
{
    fuzz::ForgetMessages();
    fuzz::WriteListFile(FreedbServersFileName, data, size);
    Options_freedbLastUsedServer.Value = size > 0 ? int8_t(data[0]) : 0;
    LoadfreedbServersFromFile();
    ExpectSavedListReadsBack();
    if (!fuzz::KeptWholeOrNotAtAll(FreedbServersFileName, data, size))
        std::abort();

    const QStringList reply = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(u'\n');
    const SitesReplyResult result = ServerLinesFromSitesReply(reply);
    for (const QString& line : result.Lines) {
        if (!IsValidServerLine(line) || line.contains(u'\r') || line.contains(u'\0'))
            std::abort();
        freedbServerStructure server;
        SetServerVariablesFromString(server, line);
        if (server.ServerType != TServerType1::HTTP || server.ServerName.isEmpty() || !server.CGIPath.startsWith(u'/'))
            std::abort();
    }
    if (result.Ok && !result.Lines.isEmpty()) {
        SetServerListFromLines(result.Lines);
        ExpectSavedListReadsBack();
    }
    return 0;
}
