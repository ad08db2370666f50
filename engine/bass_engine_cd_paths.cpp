// CD track path helpers; see bass_engine_cd_paths.h.
#include "engine/bass_engine_cd_paths.h"

#include "core/pascal_string.h"
#include "core/rounding.h"

namespace morvex {

namespace {

QString FileNamePart(const QString& path)
{
    // With no "/", lastIndexOf gives -1, so mid(0) returns the whole path as the name.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

int32_t CDTrackIndexFromPath(const QString& Path)
{
    QString name = FileNamePart(Path);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    // The copy starts at character 6 and so skips the five letters "Track": "Track05" gives "05",
    // which is 5 and then index 4.
    const QString number = pascal::Copy(name, 6, name.size());
    int32_t n = 0;
    if (!pascal::TryStrToInt(number, n) || n < 1)
        return -1; // no track; also keeps n - 1 from overflowing
    return n - 1;
}

QString CDTrackFolder(const QString& Path)
{
    return Path.left(Path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString CDDrivePathOf(const QString& Path)
{
    QString folder = CDTrackFolder(Path);
    // The size check keeps a lone "/" as it is instead of emptying it.
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString CDTrackPath(const QString& Folder, int32_t TrackIndex)
{
    // Field width 2 with '0' padding turns index 4 into "05"; index 99 gives "100".
    return Folder + QStringLiteral("Track") + QStringLiteral("%1").arg(TrackIndex + 1, 2, 10, QLatin1Char('0'))
           + QStringLiteral(".CDA");
}

QString CDDiscIDFromQuery(const QString& Query)
{
    const int blank = Query.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return QString();
    // The left part includes the blank and Trim removes it: "a1b2 12 ..." gives "a1b2".
    return pascal::Trim(Query.left(blank + 1));
}

int64_t CDSecondsFromBytes(int64_t Bytes)
{
    // For example, 441000 bytes is 2.5 seconds, which halves to even as 2.
    return RoundHalfEven64(static_cast<double>(Bytes) / 176400.0);
}

} // namespace morvex
