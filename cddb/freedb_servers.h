// The freedb server list and what the client takes from it: the record of one server, the
// parsing of a server line (the "sites" reply and the server file share the format), the
// server in use, and the client's identity.
#pragma once

#include "cddb/cddb_connect.h"

#include <QString>
#include <array>
#include <cstdint>

namespace morvex {

struct freedbServerStructure {
    QString ServerName;
    TServerType1 ServerType = TServerType1::HTTP;
    int32_t ProtocolLevel = 5;
    QString Port;
    QString CGIPath;
    QString Latitude;
    QString Longitude;
    QString Description;
};

struct freedbServersStructure {
    int32_t Count = 0;
    std::array<freedbServerStructure, 100> Servers;
};
inline freedbServersStructure freedbServers;

// The words for the server types, in TServerType1 order.
inline const char* const freedbServerTypeWords[] = {"http", "cddbp"};

// "<host> <http|cddbp> <port> <cgi path> <latitude> <longitude> <description...>"
void SetServerVariablesFromString(freedbServerStructure& Server, const QString& Line);
// The record into the client: host, type, level, port (80 when not a number), CGI path and
// location.
void SetCDDBComponentServerVariables(TCDDBConnect& Component, const freedbServerStructure& Server);
// The server in use: the list's entry Options_freedbLastUsedServer; null when that is not an
// entry of the list.
const freedbServerStructure* CurrentFreedbServer();

// The client's identity: name and version, submit mode "submit", and user and host from the
// e-mail address, which is asked for until it holds an "@" and is not the settings' default.
// False, with user and host unchanged, when the user cancels the prompt.
bool SetFreedbClientInfo(TCDDBConnect& Component, const QString& ClientName, const QString& ClientVersion,
                         QString& Email);

} // namespace morvex
