// Playlists of any format; see playlist_any_format.h.
//
// LoadPlaylistAny, for one name:
//   1. ".VXL" (any case): the own reader.
//   2. Otherwise the first input plug-in listing the extension must read playlists.
//   3. An internet address is downloaded into tempunzipped/tempurls<EXT> first.
//   4. The plug-in opens the file; only when that succeeded is its record stream read.
//   5. The rows are offered to the same routine one by one; the first row that is a playlist
//      replaces the list. Names already on the way down are skipped, and the depth is capped,
//      so a playlist that lists itself cannot recurse without end.
#include "playlist/playlist_any_format.h"

#include "core/dialog_filter.h"
#include "platform/download_file.h"
#include "core/internet_address.h"
#include "core/program_paths.h"
#include "core/text_utils.h"
#include "core/ui_service.h"
#include "playlist/playlist_file.h"
#include "playlist/playlist_stream.h"
#include "plugins/input_plugin_data.h"
#include "plugins/input_plugin_host.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace morvex {

namespace {

struct NestedLoad {
    QSet<QString> visited;
    int depth = 0;
};

// The same playlist reached by two spellings counts once.
QString VisitKey(const QString& name)
{
    if (IsURL(name))
        return name.trimmed();
    const QString canonical = QFileInfo(name).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(name) : canonical;
}

// A downloaded playlist's local name: "tempurls" with the address's extension when that is
// made of letters and digits only (it becomes part of a file name).
QString DownloadTarget(const QString& upperExtension)
{
    QString name = QStringLiteral("tempurls");
    const QStringView letters = QStringView(upperExtension).mid(1);
    const bool plain = !letters.isEmpty() && std::all_of(letters.begin(), letters.end(), [](QChar c) {
        return c.unicode() < 128 && c.isLetterOrNumber();
    });
    if (plain)
        name += upperExtension;
    return ProgramFolder() + QStringLiteral("tempunzipped/") + name;
}

// A name the loading below takes as a playlist: the own format, or a playlist plug-in's.
bool IsPlaylistExtension(const QString& upperExtension)
{
    return upperExtension == QStringLiteral(".VXL") || InputPluginOfKind(upperExtension, vxinput_KindPlaylist);
}

int LoadNested(PlaylistModel& list, const QString& FileName, bool ClearFirst, NestedLoad& nested)
{
    const QString extension = ExtractFileExt(FileName).toUpper();
    if (extension == QStringLiteral(".VXL")) {
        LoadPlaylistFile(list, FileName, ClearFirst);
        return 1;
    }
    const auto* plugin = InputPluginOfKind(extension, vxinput_KindPlaylist);
    if (!plugin)
        return 0;

    QString name = FileName;
    {
        InputPluginSession session(plugin);
        if (IsURL(name)) {
            const QString target = DownloadTarget(extension);
            QDir().mkpath(QFileInfo(target).absolutePath());
            name = DownloadFile(FileName, target) ? target : QString();
        }
        QByteArray bytes;
        if (!name.isEmpty() && session.open(name) == 0 &&
            ReadInputPluginStream(static_cast<const Tvxinput_stream*>(session.data()), bytes))
            ReadPlaylistFromStream(list, bytes, ClearFirst);
    }
    if (name.isEmpty() || nested.depth >= kMaxNestedPlaylists)
        return 1;

    ++nested.depth;
    int result = 1;
    QHash<QString, bool> playlistExtensions; // the lookup once per extension, not per row
    for (int row = 0; row < list.count(); ++row) {
        const QString path = list.text(row);
        // Rows that are no playlist load nothing: only playlists cost a look at the disk.
        const QString extension = ExtractFileExt(path).toUpper();
        auto known = playlistExtensions.constFind(extension);
        if (known == playlistExtensions.constEnd())
            known = playlistExtensions.insert(extension, IsPlaylistExtension(extension));
        if (!*known)
            continue;
        const QString key = VisitKey(path);
        if (nested.visited.contains(key))
            continue;
        nested.visited.insert(key);
        if (LoadNested(list, path, true, nested) != 0) {
            result = 2;
            break;
        }
    }
    --nested.depth;
    return result;
}

} // namespace

int LoadPlaylistAny(PlaylistModel& list, const QString& FileName, bool ClearFirst)
{
    NestedLoad nested;
    nested.visited.insert(VisitKey(FileName));
    return LoadNested(list, FileName, ClearFirst, nested);
}

bool SavePlaylistAny(const PlaylistModel& list, const QString& FileName)
{
    const QString extension = ExtractFileExt(FileName).toUpper();
    const auto* plugin = InputPluginTable.Entry(FindInputPluginByExtension(extension));
    if (!plugin) {
        const QString base = FileName.left(FileName.size() - extension.size());
        SavePlaylistFile(list, base + QStringLiteral(".VXL"));
        return true;
    }
    if (InputPluginKind(plugin) != vxinput_KindPlaylist)
        return false;
    InputPluginSession session(plugin);
    if (session.data())
        WriteInputPluginStream(static_cast<const Tvxinput_stream*>(session.data()), PlaylistToBytes(list));
    if (uint32_t(session.save(FileName, QString())) == vxinput_NotSupported)
        ShowMessage(QStringLiteral(" Saving is not supported for ") + extension + QStringLiteral(" files"));
    return true;
}

void GetFilterExtension(const QString& Filter, int FilterIndex, QString& Extension)
{
    Extension.clear();
    const QList<DialogFilterEntry> entries = ParseDialogFilter(Filter);
    if (FilterIndex < 1 || FilterIndex > entries.size() || entries[FilterIndex - 1].patterns.isEmpty())
        return;
    const QString pattern = entries[FilterIndex - 1].patterns.first();
    const qsizetype dot = pattern.lastIndexOf(u'.');
    if (dot < 0)
        return;
    const QString extension = pattern.mid(dot);
    if (!extension.contains(u'?') && !extension.contains(u'*'))
        Extension = extension;
}

} // namespace morvex
