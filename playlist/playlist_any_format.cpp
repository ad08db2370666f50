// Playlists of any format; see playlist_any_format.h.
//
// LoadPlaylistAny, for one name:
//   1. ".VXL" (any case): the own reader.
//   2. Otherwise the first input plug-in listing the extension must read playlists.
//   3. An internet address is downloaded into tempunzipped/tempurls<EXT> first.
//   4. The plug-in opens the file; only when that succeeded is its record stream read.
//   5. Only the rows this read added are looked at for lists among them; rows that were
//      there before are never loaded again nor removed. Replacing: the first row that is a
//      playlist replaces the list in turn. Appending: each row that is a playlist gives its
//      own rows in its place. Lists already loaded in this call are not loaded again, and the
//      depth is capped, so lists that list themselves or each other cannot recurse without end.
#include "playlist/playlist_any_format.h"

#include "core/dialog_filter.h"
#include "core/internet_address.h"
#include "core/program_paths.h"
#include "core/text_utils.h"
#include "core/ui_service.h"
#include "platform/download_file.h"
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
    QHash<QString, bool> playlistExtensions; // the lookup once per extension, not per row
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

// A row that is a list to load in its turn: one of a format the loading below takes (the own
// format, or a playlist plug-in's), not too deep. Rows that are no playlist cost no look at
// the disk.
bool IsListToFollow(const QString& path, NestedLoad& nested)
{
    if (nested.depth >= kMaxNestedPlaylists)
        return false;
    const QString extension = ExtractFileExt(path).toUpper();
    auto known = nested.playlistExtensions.constFind(extension);
    if (known == nested.playlistExtensions.constEnd())
        known = nested.playlistExtensions.insert(extension, extension == QStringLiteral(".VXL")
                                                                || InputPluginOfKind(extension, vxinput_KindPlaylist));
    return *known;
}

// Marks a list as loaded in this call; false when it was already.
bool FirstVisit(const QString& path, NestedLoad& nested)
{
    const QString key = VisitKey(path);
    if (nested.visited.contains(key))
        return false;
    nested.visited.insert(key);
    return true;
}

// Reads one list into `list`, clearing it first when asked: 0 when no reader takes the name,
// else 1. `firstNew` becomes the first row that only this read put there (Count() when none
// did): a plug-in's list that was read. The own format's rows are taken as they are.
int ReadOneList(PlaylistModel& list, const QString& FileName, bool ClearFirst, int& firstNew)
{
    firstNew = list.Count();
    const QString extension = ExtractFileExt(FileName).toUpper();
    if (extension == QStringLiteral(".VXL")) {
        LoadPlaylistFile(list, FileName, ClearFirst);
        firstNew = list.Count();
        return 1;
    }
    const auto* plugin = InputPluginOfKind(extension, vxinput_KindPlaylist);
    if (!plugin)
        return 0;

    InputPluginSession session(plugin);
    QString name = FileName;
    if (IsURL(name)) {
        const QString target = DownloadTarget(extension);
        QDir().mkpath(QFileInfo(target).absolutePath());
        name = DownloadFile(FileName, target) ? target : QString();
    }
    QByteArray bytes;
    if (!name.isEmpty() && session.Open(name) == 0
        && ReadInputPluginStream(static_cast<const Tvxinput_stream*>(session.Data()), bytes)) {
        const int before = list.Count();
        ReadPlaylistFromStream(list, bytes, ClearFirst);
        firstNew = ClearFirst ? 0 : before;
    }
    return 1;
}

// Loads a list named by a row of another one level deeper; true when it was a list.
template <typename Load>
bool LoadDeeper(Load load, PlaylistModel& list, const QString& path, NestedLoad& nested)
{
    ++nested.depth;
    const int result = load(list, path, nested);
    --nested.depth;
    return result != 0;
}

// The list replaces the rows; the first of its rows that is a list loads and replaces them in
// turn (2).
int ReplaceWithList(PlaylistModel& list, const QString& FileName, NestedLoad& nested)
{
    int firstNew = 0;
    if (ReadOneList(list, FileName, true, firstNew) == 0)
        return 0;
    for (int row = firstNew; row < list.Count(); ++row) {
        const QString path = list.Text(row);
        if (IsListToFollow(path, nested) && FirstVisit(path, nested) && LoadDeeper(ReplaceWithList, list, path, nested))
            return 2;
    }
    return 1;
}

// The list's rows join the end of the rows, each of them that is a list giving its own rows in
// its place (2); a list loaded already in this call gives none again.
int AppendList(PlaylistModel& list, const QString& FileName, NestedLoad& nested)
{
    PlaylistModel rows;
    int firstNew = 0;
    if (ReadOneList(rows, FileName, false, firstNew) == 0)
        return 0;
    int result = 1;
    for (int row = 0; row < rows.Count(); ++row) {
        const QString& path = rows.Text(row);
        if (row >= firstNew && IsListToFollow(path, nested)
            && (!FirstVisit(path, nested) || LoadDeeper(AppendList, list, path, nested))) {
            result = 2;
            continue;
        }
        list.Append(rows.Item(row));
    }
    return result;
}

} // namespace

int LoadPlaylistAny(PlaylistModel& list, const QString& FileName, bool ClearFirst)
{
    NestedLoad nested;
    nested.visited.insert(VisitKey(FileName));
    if (ClearFirst)
        return ReplaceWithList(list, FileName, nested);
    PlaylistUpdate update(list);
    return AppendList(list, FileName, nested);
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
    if (session.Data())
        WriteInputPluginStream(static_cast<const Tvxinput_stream*>(session.Data()), PlaylistToBytes(list));
    if (uint32_t(session.Save(FileName, QString())) == vxinput_NotSupported)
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
