// A file of the local CD database read every way the program reads one: as the stored entry of
// a disc (and the submission built from it), as the query text of a resubmission, and by the
// library's import of the database.
#include "fuzz/fuzz_target.h"

#include "cddb/cddb_connect.h"
#include "cddb/local_cddb.h"
#include "cddb/xmcd_text.h"
#include "library/library_cddb_import.h"

MORVEX_FUZZ_TARGET(local_cddb)
{
    using namespace morvex;
    fuzz::ForgetMessages();
    const QString database = fuzz::ScratchFolder(QStringLiteral("localcddb"));
    const QString category = fuzz::ScratchFolder(QStringLiteral("localcddb/rock"));
    fuzz::WriteFileIn(category, QStringLiteral("0d000603"), data, size);
    // The first byte picks the character set the client speaks.
    const int32_t protocolLevel = size > 0 && (data[0] & 1) ? 5 : 6;

    TCDDBConnect client;
    client.LocalCDDBPath = database;
    client.LocalCDArtWorkPath = fuzz::ScratchFolder(QStringLiteral("cdartwork"));
    client.ServerProtocolLevel = protocolLevel;
    TCDDBEntry entry;
    entry.DiscID = QStringLiteral("0d000603");
    entry.QueryString = QStringLiteral("0d000603 3 150 300 525 8");
    if (ReadLocalCDDBEntry(client, entry, true)) {
        try {
            BuildXmcdSubmission(entry);
        } catch (const CDDBError&) {
        }
    }

    QString query;
    ReadXmcdFile(category + QStringLiteral("0d000603"), query);
    if (!query.isEmpty()) {
        entry.QueryString = query;
        try {
            ClearCDDBEntry(entry);
        } catch (const CDDBError&) {
        }
    }
    ImportLocalCDDBFolder(category);
    return 0;
}
