// Row texts of the playlist; see playlist_row_text.h.
#include "playlist/playlist_row_text.h"

#include "core/internet_address.h"

#include <QStringList>

namespace morvex {

QString PlaylistLengthText(int32_t FilePlaybackLength)
{
    const int32_t length = FilePlaybackLength < 0 ? 0 : FilePlaybackLength;
    return QString::asprintf(" [%.2d:%.2d] ", int(length / 60), int(length % 60));
}

QString PlaylistCounterText(int row, bool showCounter)
{
    return showCounter ? QString::number(qint64(row) + 1) + QStringLiteral(". ") : QString();
}

QString MinimizePathToWidth(const QString& path, int maxWidth, const TextWidthFunction& width)
{
    if (width(path) <= maxWidth)
        return path;
    const QString ellipsis = QStringLiteral("...");
    QStringList parts = path.split(u'/');
    if (parts.size() < 3)
        return path;   // nothing between the first part and the name to leave out
    // parts: head, inner folders..., name. Inner folders go from the left.
    const QString head = parts.takeFirst();
    const QString name = parts.takeLast();
    while (!parts.isEmpty()) {
        parts.removeFirst();
        QStringList shortened{head, ellipsis};
        shortened << parts << name;
        const QString candidate = shortened.join(u'/');
        if (width(candidate) <= maxWidth)
            return candidate;
    }
    const QString bare = ellipsis + u'/' + name;
    return width(bare) <= maxWidth ? bare : name;
}

QString PlaylistNameText(const TPlayListBoxItem& item, int row, PlayListBoxDrawOption option,
                         bool showCounter, int nameWidth, const TextWidthFunction& width)
{
    const QString prefix = PlaylistCounterText(row, showCounter);
    const QString& path = item.FullPathAndFilename;
    switch (option) {
    case doFullPathAndFileName:
        return prefix + MinimizePathToWidth(path, nameWidth - width(prefix), width);
    case doOnlyFileName:
        return prefix + (IsURL(path) ? path : path.mid(path.lastIndexOf(u'/') + 1));
    case doSongNameAndArtist:
        break;
    }
    return prefix + item.ArtistName + QStringLiteral(" - ") + item.TitleName;
}

} // namespace morvex
