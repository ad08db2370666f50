// The version check. The server's answer is outside input: it is shown as plain text, cut to a
// sane length, and only compared, never run or opened.
#include "windows/version_check.h"

#include "core/desktop_open.h"
#include "core/program_identity.h"
#include "core/program_paths.h"
#include "core/settings_records.h"
#include "core/ui_service.h"
#include "platform/download_file.h"

#include <QFile>
#include <QTextStream>
#include <QUrl>

#include <algorithm>

namespace morvex {

namespace {

const QString OpeningTag = QStringLiteral("<PROGRAM_VERSION>");
const QString ClosingTag = QStringLiteral("</PROGRAM_VERSION>");

// A version part: its leading number and whatever follows it.
struct VersionPart {
    qulonglong number = 0;
    QString rest;
};

VersionPart SplitPart(const QString& part)
{
    qsizetype digits = 0;
    while (digits < part.size() && part[digits].isDigit() && part[digits].unicode() < 128)
        ++digits;
    VersionPart result;
    // Only the first 19 digits count: an absurdly long run cannot overflow.
    result.number = part.left(std::min<qsizetype>(digits, 19)).toULongLong();
    result.rest = part.mid(digits);
    return result;
}

QString Shown(const QString& version)
{
    QString text = version.left(MaxShownVersionLength);
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = u' ';
    return text;
}

// The site of the version file's address: where its maker's download page is found.
QString DownloadSite(const QString& versionAddress)
{
    QUrl url(versionAddress.trimmed());
    url.setPath(QStringLiteral("/"));
    url.setQuery(QString());
    url.setFragment(QString());
    url.setUserInfo(QString());
    return url.toString();
}

std::optional<QString> ReadVersionFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QStringList lines;
    QTextStream in(&file);
    // The version is near the top; a huge file is not read whole.
    for (int n = 0; n < 10000 && !in.atEnd(); ++n)
        lines << in.readLine(4096);
    return VersionFromLines(lines);
}

} // namespace

std::optional<QString> VersionFromLines(const QStringList& lines)
{
    for (const QString& line : lines) {
        const qsizetype open = line.toUpper().indexOf(OpeningTag);
        if (open < 0)
            continue;
        QString version = line.mid(open + OpeningTag.size());
        const qsizetype close = version.toUpper().indexOf(ClosingTag);
        if (close >= 0)
            version.remove(close, ClosingTag.size());
        return version;
    }
    return std::nullopt;
}

int CompareVersions(const QString& a, const QString& b)
{
    const QStringList left = a.trimmed().split(u'.');
    const QStringList right = b.trimmed().split(u'.');
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const VersionPart l = SplitPart(i < left.size() ? left[i] : QString());
        const VersionPart r = SplitPart(i < right.size() ? right[i] : QString());
        if (l.number != r.number)
            return l.number < r.number ? -1 : 1;
        if (const int c = QString::compare(l.rest, r.rest); c != 0)
            return c < 0 ? -1 : 1;
    }
    return 0;
}

void CheckForUpdatesClick()
{
    const QString address = Options_UpdateCheckAddress.Value.trimmed();
    if (address.isEmpty()) {
        ShowMessage(QStringLiteral("No address is set for the version check, so it was skipped."));
        return;
    }
    // The file stays in "tempunzipped" until the program's exit clean-up.
    const QString fileName = ProgramFolder() + QStringLiteral("tempunzipped/morvex.xml");
    std::optional<QString> found;
    if (DownloadFile(address, fileName))
        found = ReadVersionFile(fileName);
    if (!found) {
        ShowMessage(QStringLiteral("Could not get version info from server."));
        return;
    }
    // An empty version ("<Program_Version></Program_Version>") was found: it is newer than nothing.
    const QString running = QString::fromLatin1(ProgramVersion);
    if (CompareVersions(*found, running) <= 0) {
        ShowMessage(QString::fromLatin1(ProgramProductName) + QStringLiteral(" is up to date."));
        return;
    }
    const QString site = DownloadSite(address);
    const QString text = QStringLiteral(" A new version is availabe on server.\r The version you are using is : v")
                         + running + QStringLiteral("\r The new version available on server is : v")
                         + Shown(found->trimmed()) + QStringLiteral("\r Do you want to open ") + site
                         + QStringLiteral(" to download it?");
    if (MessageDlg(text, MessageIcon::Question, mbYes | mbNo) == mbYes)
        OpenURLInBrowser(site);
}

} // namespace morvex
