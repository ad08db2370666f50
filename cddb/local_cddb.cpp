// The local CD database; see local_cddb.h.
#include "cddb/local_cddb.h"

#include "cddb/cddb_categories.h"
#include "cddb/cddb_charset.h"
#include "cddb/cddb_connect.h"
#include "cddb/local_cddb_store.h"
#include "cddb/xmcd_text.h"
#include "core/pascal_string.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace morvex {

namespace {

// The database folder with its closing "/", to which a category name is appended.
QString DatabaseFolder(const TCDDBConnect& client)
{
    return LocalCDDBFolder(client.LocalCDDBPath);
}

// The file holding the disc: its category and path.
bool FindLocalCDDBFile(const TCDDBConnect& client, const QString& discId, QString& category, QString& path)
{
    // A disc id that is not accepted never becomes part of a path.
    if (!IsCDDBDiscID(discId))
        return false;
    for (const QString& name : CDDBCategories()) {
        const QDir folder(DatabaseFolder(client) + name);
        // Listing the folder and comparing names without case finds the file whatever case it was
        // written in, hidden and system files too; the returned path uses the name as it is on
        // disk. A missing folder lists nothing.
        const QStringList entries =
            folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& entry : entries) {
            if (entry.compare(discId, Qt::CaseInsensitive) == 0) {
                category = name;
                path = folder.filePath(entry);
                return true;
            }
        }
    }
    return false;
}

// The file's text and lines; false for a file that cannot be read or is no xmcd entry.
bool LoadEntryFile(const QString& path, QString& text, QStringList& lines)
{
    const QFileInfo info(path);
    // Folders and files over the size limit are refused before anything is read.
    if (!info.isFile() || info.size() > kMaxLocalCDDBFileBytes)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    text = DecodeLocalCDDBText(file.readAll());
    lines = SplitXmcdLines(text);
    // The first line must mention "xmcd", as "# xmcd" does.
    return !lines.isEmpty() && lines.first().contains(QLatin1String("xmcd"), Qt::CaseInsensitive);
}

} // namespace

bool FindLocalCDDBCategory(const TCDDBConnect& Client, const QString& DiscID, QString& Category)
{
    QString path;
    return FindLocalCDDBFile(Client, DiscID, Category, path);
}

QString LocalCDDBEntryFile(const TCDDBConnect& Client, const QString& DiscID)
{
    QString category, path;
    return FindLocalCDDBFile(Client, DiscID, category, path) ? path : QString();
}

bool ReadLocalCDDBEntry(TCDDBConnect& Client, TCDDBEntry& Entry, bool ClearFirst)
{
    // Set first, so even a failed read changes the artwork folder.
    CDArtworkFolder = Client.LocalCDArtWorkPath;
    try {
        // The placeholder needs the query's track count; an invalid one throws, and nothing is
        // read.
        if (ClearFirst)
            ClearCDDBEntry(Entry);
    } catch (const CDDBError&) {
        return false;
    }
    QString category, path, text;
    QStringList lines;
    if (!FindLocalCDDBFile(Client, Entry.DiscID, category, path) || !LoadEntryFile(path, text, lines))
        return false;
    ParseXmcdEntry(Entry, lines, Entry.DiscID);
    // The folder's name replaces what ParseXmcdEntry took from the first line, which in a stored
    // file is the xmcd header rather than a reply status.
    Entry.Category = category;
    if (Client.OnReceiveData)
        Client.OnReceiveData(&Client, text);
    return true;
}

bool WriteLocalCDDBEntry(const TCDDBConnect& Client, const TCDDBEntry& Entry)
{
    return WriteLocalCDDBEntryIn(Client.LocalCDDBPath, Entry);
}

void ReadXmcdFile(const QString& FileName, QString& QueryString)
{
    // Cleared first, so every failure below leaves it empty.
    QueryString.clear();
    QString text;
    QStringList lines;
    // The offsets header is looked for only on the third line, where BuildXmcdSubmission puts it.
    if (!LoadEntryFile(FileName, text, lines) || lines.size() < 4
        || !lines[2].contains(QLatin1String("Track frame offsets:"), Qt::CaseInsensitive))
        return;
    qsizetype i = 0;
    const QStringList offsets = XmcdFrameOffsets(lines, 2, i);
    if (i + 1 >= lines.size())
        return; // the offsets never ended, or no disc length line follows
    // The disc length line follows the line that ended the offsets; "# Disc length: 2400 seconds"
    // gives "2400".
    QString length = lines[i + 1];
    length.remove(0, length.indexOf(QLatin1Char(':')) + 1);
    const qsizetype seconds = length.indexOf(QLatin1String("seconds"), 0, Qt::CaseInsensitive);
    if (seconds >= 0)
        length.remove(seconds, 7);
    length = pascal::Trim(length);
    // A disc listed under several ids (one DISCID line "id1,id2") is queried by its first.
    const QString discId = pascal::Trim(XmcdValue(lines, QStringLiteral("DISCID")).section(QLatin1Char(','), 0, 0));
    // E.g. "7a0b1c03 3 150 20000 40000 2400": id, offset count, the offsets and the length.
    QueryString = discId + QLatin1Char(' ') + QString::number(offsets.size()) + QLatin1Char(' ')
                  + offsets.join(QLatin1Char(' ')) + QLatin1Char(' ') + length;
}

} // namespace morvex
