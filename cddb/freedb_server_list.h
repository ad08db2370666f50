// The freedb server list as a whole: its built-in lines, its file "morvex4freedbservers.ini"
// beside the program, and a fresh list fetched with the service's "sites" command. Every line
// of a "sites" reply is checked before it joins the list, so a hostile or broken server cannot
// plant an address the client would later talk to.
#pragma once

#include "cddb/freedb_servers.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace morvex {

inline constexpr int32_t MaxFreedbServers = 100;
inline const QString FreedbServersFileName = QStringLiteral("morvex4freedbservers.ini");

// The twelve built-in server lines: the random server first, then the regional mirrors.
QStringList DefaultServerLines();
// "<host> http|cddbp <port> <path> <latitude> <longitude> <description>"
QString ServerLine(const freedbServerStructure& Server);
// Replaces freedbServers by the lines (at most 100) and puts Options_freedbLastUsedServer back
// to 0 when it is not an entry of the list.
void SetServerListFromLines(const QStringList& Lines);
QStringList CurrentServerLines();

// Editing, as the preferences page does it (see AddEncoder and its kin). New Server appends
// "Enter freedb server name", http, "80", "/~cddb/cddb.cgi", "N000.00", "W000.00", "Random freedb
// server".
int32_t AddServer();
int32_t RemoveServer(int32_t Index);
void StoreServer(int32_t Index, const freedbServerStructure& Server);

// A server line fit for the list: a host name (letters, digits, "-" and "." only), a port
// 1..65535, a path beginning with "/", and the latitude and longitude fields present.
bool IsValidServerLine(const QString& Line);

// What a "sites" reply gives. Ok: Lines holds the valid HTTP server lines, and Message the
// status line to show. Otherwise Message is the text to show before the built-in list.
struct SitesReplyResult {
    bool Ok = false;
    QString Message;
    QStringList Lines;
};
SitesReplyResult ServerLinesFromSitesReply(const QStringList& Reply);

// Main window's first show and close query.
void LoadfreedbServersFromFile();
void SavefreedbServersToFile();
// "Get Servers List": the "sites" request to the server in use; the reply's valid HTTP lines
// replace the list, or, after a message, the built-in list does.
void LoadfreedbServersFromInternet();

// The request itself (a test puts a loopback server behind it); by default a freedb client set
// to the given server.
inline std::function<QStringList(const freedbServerStructure& Server)> FreedbSitesRequest;

} // namespace morvex
