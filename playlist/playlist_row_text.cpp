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
    // A text of more characters than the budget is not measured: it cannot fit.
    const qsizetype budget = VisibleCharacterBudget(maxWidth);
    const auto fits = [&](const QString& text) { return text.size() <= budget && width(text) <= maxWidth; };
    if (fits(path))
        return path;
    const QStringList parts = path.split(u'/');
    if (parts.size() < 3)
        return path; // nothing between the first part and the name to leave out
    // parts: head, inner folders 1..inner, name. Candidate k leaves out the first k inner
    // folders: head + "/.../" + the rest of them, each with its "/" + name. A candidate only
    // narrows as k grows, so the first that fits is found by halving.
    const QString& head = parts.first();
    const QString& name = parts.last();
    const qsizetype inner = parts.size() - 2;
    const auto candidate = [&](qsizetype k) {
        QString text = head + QStringLiteral("/.../");
        for (qsizetype i = k + 1; i <= inner; ++i)
            text += parts[i] + u'/';
        return text + name;
    };
    // The first candidate short enough to be measured at all.
    qsizetype restLength = 0;
    for (qsizetype i = 1; i <= inner; ++i)
        restLength += parts[i].size() + 1;
    qsizetype low = 1;
    for (; low <= inner; ++low) {
        restLength -= parts[low].size() + 1;
        if (head.size() + 5 + restLength + name.size() <= budget)
            break;
    }
    qsizetype high = inner + 1; // the first known to fit; inner + 1 when none is
    while (low < high) {
        const qsizetype k = low + (high - low) / 2;
        if (fits(candidate(k)))
            high = k;
        else
            low = k + 1;
    }
    if (high <= inner)
        return candidate(high);
    const QString bare = QStringLiteral(".../") + name;
    return fits(bare) ? bare : name;
}

QString PlaylistNameText(const TPlayListBoxItem& item, int row, PlayListBoxDrawOption option, bool showCounter,
                         int nameWidth, const TextWidthFunction& width)
{
    const QString prefix = PlaylistCounterText(row, showCounter);
    const QString& path = item.FullPathAndFilename;
    // Each piece is cut to what the row can show before it is joined or measured.
    const auto visible = [nameWidth](QStringView text) { return VisibleTextStart(text, nameWidth); };
    switch (option) {
    case doFullPathAndFileName: return visible(prefix + MinimizePathToWidth(path, nameWidth - width(prefix), width));
    case doOnlyFileName:
        return visible(prefix
                       + visible(IsURL(path) ? QStringView(path) : QStringView(path).mid(path.lastIndexOf(u'/') + 1)));
    case doSongNameAndArtist: break;
    }
    return visible(prefix + visible(item.ArtistName) + QStringLiteral(" - ") + visible(item.TitleName));
}

} // namespace morvex
