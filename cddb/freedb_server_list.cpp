// The freedb server list, its file and the "sites" request; see freedb_server_list.h.
#include "cddb/freedb_server_list.h"

#include "cddb/cddb_hooks.h"
#include "cddb/xmcd_text.h"
#include "core/call_hook.h"
#include "core/program_paths.h"
#include "core/settings_records.h"
#include "core/text_list_file.h"
#include "core/ui_service.h"

#include <QRegularExpression>

namespace morvex {

QStringList DefaultServerLines()
{
    const QString tail = QStringLiteral(" http 80 /~cddb/cddb.cgi ");
    struct Mirror {
        const char* host;
        const char* latitude;
        const char* longitude;
        const char* description;
    };
    static const Mirror list[] = {
        {"gnudb.gnudb.org", "N000.00", "W000.00", "Random freedb server"},
        {"at.freedb.org", "N048.22", "E016.37", "Vienna, Austria"},
        {"au.freedb.org", "S033.87", "E151.21", "Sydney, Australia"},
        {"ca.freedb.org", "N043.65", "W079.38", "Toronto, Canada"},
        {"de.freedb.org", "N050.11", "E008.68", "Frankfurt, Germany"},
        {"es.freedb.org", "N040.42", "W003.70", "Madrid, Spain"},
        {"fi.freedb.org", "N060.17", "E024.94", "Helsinki, Finland"},
        {"jp.freedb.org", "N035.68", "E139.69", "Tokyo, Japan"},
        {"ru.freedb.org", "N055.76", "E037.62", "Moscow, Russia"},
        {"uk.freedb.org", "N051.51", "W000.13", "London, United Kingdom"},
        {"us.freedb.org", "N037.77", "W122.42", "San Francisco, California, USA"},
        {"nl.freedb.org", "N052.37", "E004.90", "Amsterdam, Netherlands"},
    };
    QStringList lines;
    for (const Mirror& m : list)
        lines << QLatin1String(m.host) + tail + QLatin1String(m.latitude) + QLatin1Char(' ')
                     + QLatin1String(m.longitude) + QLatin1Char(' ') + QLatin1String(m.description);
    return lines;
}

// Writes the record back in the form SetServerVariablesFromString reads; only the description, the
// last field, is meant to hold blanks.
QString ServerLine(const freedbServerStructure& Server)
{
    const QString type = QLatin1String(freedbServerTypeWords[Server.ServerType == TServerType1::HTTP ? 0 : 1]);
    return QStringList{Server.ServerName, type, Server.Port, Server.CGIPath, Server.Latitude, Server.Longitude,
                       Server.Description}
        .join(QLatin1Char(' '));
}

void SetServerListFromLines(const QStringList& Lines)
{
    freedbServersStructure list;
    // Lines past the hundredth are dropped. No line is checked here; the lines of a "sites" reply
    // were checked before they got this far.
    list.Count = static_cast<int32_t>(std::min<qsizetype>(Lines.size(), MaxFreedbServers));
    for (int32_t i = 0; i < list.Count; ++i)
        SetServerVariablesFromString(list.Servers[size_t(i)], Lines[i]);
    // The list is replaced as a whole, so slots past Count hold empty records.
    freedbServers = list;
    // An empty list leaves the chosen index as it was; otherwise an index outside the list goes
    // back to the first server, e.g. 15 with twelve lines becomes 0.
    if (list.Count > 0 && (Options_freedbLastUsedServer.Value < 0 || Options_freedbLastUsedServer.Value >= list.Count))
        Options_freedbLastUsedServer.Value = 0;
    // Fired after every replacement, also one by an empty list.
    CallHook(CDDBHooks.ServerListReplaced);
}

QStringList CurrentServerLines()
{
    QStringList lines;
    for (int32_t i = 0; i < std::min(freedbServers.Count, MaxFreedbServers); ++i)
        lines << ServerLine(freedbServers.Servers[size_t(i)]);
    return lines;
}

int32_t AddServer()
{
    // A full list adds nothing and returns -1; otherwise the new entry takes the old Count as its
    // index.
    if (freedbServers.Count >= MaxFreedbServers)
        return -1;
    const int32_t index = freedbServers.Count++;
    freedbServerStructure& server = freedbServers.Servers[size_t(index)];
    // Resetting first gives the new record the struct's defaults, HTTP and level 5, which are not
    // set below.
    server = {};
    server.ServerName = QStringLiteral("Enter freedb server name");
    server.Port = QStringLiteral("80");
    server.CGIPath = QStringLiteral("/~cddb/cddb.cgi");
    server.Latitude = QStringLiteral("N000.00");
    server.Longitude = QStringLiteral("W000.00");
    server.Description = QStringLiteral("Random freedb server");
    return index;
}

int32_t RemoveServer(int32_t Index)
{
    // Refused with -1 when the index is outside the list, and when only one server is left, so the
    // list never becomes empty this way.
    if (freedbServers.Count < 2 || Index < 0 || Index >= std::min(freedbServers.Count, MaxFreedbServers))
        return -1;
    // Every later entry moves down one place, then the freed last slot is emptied.
    for (int32_t i = Index; i + 1 < freedbServers.Count; ++i)
        freedbServers.Servers[size_t(i)] = freedbServers.Servers[size_t(i + 1)];
    freedbServers.Servers[size_t(--freedbServers.Count)] = {};
    // The entry to select next: the one before the removed entry, or the first; removing index 3
    // gives 2, removing 0 gives 0.
    return Index > 0 ? Index - 1 : 0;
}

void StoreServer(int32_t Index, const freedbServerStructure& Server)
{
    if (Index >= 0 && Index < std::min(freedbServers.Count, MaxFreedbServers)) {
        freedbServers.Servers[size_t(Index)] = Server;
        // The level is forced to 5 whatever the record held.
        freedbServers.Servers[size_t(Index)].ProtocolLevel = 5;
    }
}

bool IsValidServerLine(const QString& Line)
{
    // A leading letter or digit, then at most 252 letters, digits, dots and hyphens: at most 253
    // characters in all.
    static const QRegularExpression host(QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9.-]{0,252})$"));
    const QString name = GetServerLineField(Line, 0, false);
    // Two dots in a row would make an empty name part.
    if (!host.match(name).hasMatch() || name.contains(QStringLiteral("..")))
        return false;
    bool numeric = false;
    const int port = GetServerLineField(Line, 2, false).toInt(&numeric);
    if (!numeric || port < 1 || port > 65535)
        return false;
    const QString path = GetServerLineField(Line, 3, false);
    if (!path.startsWith(QLatin1Char('/')))
        return false;
    // Any control character anywhere in the line, tab and DEL included, rejects it.
    for (const QChar c : Line) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return !GetServerLineField(Line, 5, false).isEmpty();
}

SitesReplyResult ServerLinesFromSitesReply(const QStringList& Reply)
{
    SitesReplyResult result;
    const QString status = Reply.value(0);
    // The status must contain "210"; an empty reply gives an empty status and fails here.
    if (!status.contains(QStringLiteral("210"))) {
        result.Message = status + QStringLiteral("\rPress OK to Load Default Server List");
        return result;
    }
    result.Ok = true;
    result.Message = status;
    // Lines after the status are read up to the "." that ends the reply, or to the end when it is
    // missing.
    for (qsizetype i = 1; i < Reply.size(); ++i) {
        const QString& line = Reply[i];
        if (line == QLatin1String("."))
            break;
        // Only HTTP servers that pass every check are kept; cddbp lines are dropped.
        if (GetServerLineField(line, 1, false).toUpper() == QLatin1String("HTTP") && IsValidServerLine(line))
            result.Lines << line;
    }
    return result;
}

void LoadfreedbServersFromFile()
{
    const ListFileTexts texts{
        QStringLiteral("File with Server List (morvex4freedbservers.ini) is damaged\rPress OK to Load Default "
                       "Server List"),
        QStringLiteral("File with Server List (morvex4freedbservers.ini) holds more than 100 servers: the list "
                       "keeps the first 100")};
    // When the file gives no list the built-in lines are used.
    SetServerListFromLines(
        LoadListFile(ProgramFolder() + FreedbServersFileName, MaxFreedbServers, texts).value_or(DefaultServerLines()));
}

void SavefreedbServersToFile()
{
    if (!SaveListFile(ProgramFolder() + FreedbServersFileName, CurrentServerLines()))
        ShowMessage(QStringLiteral("Error While Saving morvex4freedbservers.ini"));
}

namespace {

QStringList AskServerForSites(const freedbServerStructure& Server)
{
    // A throwaway client, so the program's own client keeps its server.
    TCDDBConnect client;
    SetCDDBComponentServerVariables(client, Server);
    return client.CDDBSites();
}

} // namespace

void LoadfreedbServersFromInternet()
{
    QStringList lines = DefaultServerLines();
    try {
        const freedbServerStructure* server = CurrentFreedbServer();
        // No server in use goes, through the catch below, to the built-in list.
        if (!server)
            throw std::runtime_error("no server");
        const QStringList reply = CallHookOrElse(FreedbSitesRequest, AskServerForSites, *server);
        const SitesReplyResult result = ServerLinesFromSitesReply(reply);
        ShowMessage(result.Message);
        // A reply without one usable line keeps the built-in list.
        if (result.Ok && !result.Lines.isEmpty())
            lines = result.Lines;
    } catch (...) {
        ShowMessage(QStringLiteral("Getting Server from Internet Failed.\rPress OK to Load Default Server List"));
        lines = DefaultServerLines();
    }
    // The list is replaced on every path: a failed request, or a reply with no usable line, puts
    // the built-in lines in place of the current list.
    SetServerListFromLines(lines);
}

} // namespace morvex
