// Output names of conversions and recordings; see encoder_output_name.h.
#include "engine/encoder_output_name.h"

#include <QFileInfo>
#include <QStringList>

namespace morvex {

QString SafeFileNameComponent(const QString& Name)
{
    QString safe = Name;
    for (QChar& c : safe) {
        if (c == QLatin1Char('/') || c == QChar(0))
            c = QLatin1Char('_');
    }
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        return QString();
    return safe;
}

QString PathWithoutExtension(const QString& Path)
{
    const qsizetype slash = Path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = Path.lastIndexOf(QLatin1Char('.'));
    return dot > slash ? Path.left(dot) : Path;
}

namespace {

QString WithDelimiter(const QString& Folder)
{
    return Folder.endsWith(QLatin1Char('/')) ? Folder : Folder + QLatin1Char('/');
}

} // namespace

ConversionOutput ConversionOutputBase(const QString& SourceName, const QString& DestFolder, bool UseDestFolder,
                                      bool KeepSourceFolders)
{
    ConversionOutput out;
    if (!UseDestFolder) {
        out.Base = PathWithoutExtension(SourceName);
        out.Ok = !QFileInfo(out.Base).fileName().isEmpty();
        return out;
    }
    QString path = WithDelimiter(DestFolder);
    QString name;
    if (KeepSourceFolders) {
        // A name made from tags: "\" separates its folders; any "/" inside a tag stays part
        // of its component.
        const QStringList pieces = SourceName.split(QLatin1Char('\\'));
        for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
            const QString folder = SafeFileNameComponent(pieces[i]);
            if (folder.isEmpty())
                return out;
            path += folder + QLatin1Char('/');
        }
        if (pieces.size() > 1)
            out.FolderToCreate = path;
        // Made from titles, it has no extension to take off ("Mr. Big" stays whole), unless
        // it still carries the track's own.
        name = pieces.last();
        if (name.endsWith(QLatin1String(".cda"), Qt::CaseInsensitive))
            name.chop(4);
    } else {
        name = PathWithoutExtension(SourceName.mid(SourceName.lastIndexOf(QLatin1Char('/')) + 1));
    }
    name = SafeFileNameComponent(name);
    if (name.isEmpty())
        return out;
    out.Base = path + name;
    out.Ok = true;
    return out;
}

QString UnusedOutputFile(const QString& Base, const QString& Extension)
{
    QString candidate = Base + Extension;
    for (int n = 1; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = Base + QStringLiteral(" (%1)").arg(n) + Extension;
    return candidate;
}

} // namespace morvex
