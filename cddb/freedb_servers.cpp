// The freedb server list and the client's identity; see freedb_servers.h.
#include "cddb/freedb_servers.h"

#include "cddb/xmcd_text.h"
#include "core/pascal_string.h"
#include "core/settings_records.h"
#include "core/ui_service.h"

#include <algorithm>

namespace morvex {

// Splits a server line into the record by field number; the description takes the rest of the
// line, so only it can hold blanks.
void SetServerVariablesFromString(freedbServerStructure& Server, const QString& Line)
{
    Server.ServerName = GetServerLineField(Line, 0, false);
    // Any type word other than "HTTP", in any case, an absent one included, makes the server
    // CDDBP.
    Server.ServerType = GetServerLineField(Line, 1, false).compare(QLatin1String("HTTP"), Qt::CaseInsensitive) == 0
                            ? TServerType1::HTTP
                            : TServerType1::CDDBP;
    // The line holds no level: it is always 5.
    Server.ProtocolLevel = 5;
    Server.Port = GetServerLineField(Line, 2, false);
    Server.CGIPath = GetServerLineField(Line, 3, false);
    Server.Latitude = GetServerLineField(Line, 4, false);
    Server.Longitude = GetServerLineField(Line, 5, false);
    Server.Description = GetServerLineField(Line, 6, true);
}

void SetCDDBComponentServerVariables(TCDDBConnect& Component, const freedbServerStructure& Server)
{
    Component.ServerAddress = Server.ServerName;
    Component.ServerType = Server.ServerType;
    Component.ServerProtocolLevel = Server.ProtocolLevel;
    Component.ProxyPort = pascal::StrToIntDef(Server.Port, 80);
    Component.ServerAdditionalAddress = Server.CGIPath;
    Component.ServerLocationLatitude = Server.Latitude;
    Component.ServerLocationLongitude = Server.Longitude;
    Component.ServerLocationDescription = Server.Description;
}

const freedbServerStructure* CurrentFreedbServer()
{
    const int32_t index = Options_freedbLastUsedServer.Value;
    // Count is capped at the array's size, so a Count above 100 cannot index past it.
    const int32_t count = std::min<int32_t>(freedbServers.Count, int32_t(freedbServers.Servers.size()));
    if (index < 0 || index >= count)
        return nullptr;
    return &freedbServers.Servers[size_t(index)];
}

bool SetFreedbClientInfo(TCDDBConnect& Component, const QString& ClientName, const QString& ClientVersion,
                         QString& Email)
{
    Component.ClientName = ClientName;
    Component.ClientVersion = ClientVersion;
    Component.SubmitMode = smHttpSubmit;
    // Name, version and submit mode are already set, so they stay set when the user cancels; each
    // answer replaces Email, the caller's own string, and is checked again.
    while (Email == Options_freedbUserEmail.Default || !Email.contains(QLatin1Char('@'))) {
        const std::optional<QString> answer =
            Ui().InputText(QStringLiteral("freedb User Login E-mail"),
                           QStringLiteral("Enter a Valid E-mail for freedb user login"), QString());
        // Cancelling is the user's way out: asked again, they could never leave the prompt.
        if (!answer)
            return false;
        Email = *answer;
    }
    // The text before the first "@" is the user and all after it the host, both trimmed; a second
    // "@" stays in the host.
    const qsizetype at = Email.indexOf(QLatin1Char('@'));
    Component.UserName = pascal::Trim(Email.left(at));
    Component.HostName = pascal::Trim(Email.mid(at + 1));
    return true;
}

} // namespace morvex
