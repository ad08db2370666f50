// The playlist window's load and save dialogs; see playlist_file_dialogs.h.
#include "windows/playlist_file_dialogs.h"

#include "core/text_utils.h"
#include "core/ui_service.h"
#include "engine/file_type_filters.h"
#include "playlist/playlist_any_format.h"

namespace morvex {

QString NameWithFilterExtension(const QString& FileName, const QString& Filter, int FilterIndex)
{
    QString extension;
    // The extension is looked up in the same filter string the dialog showed, at the entry the
    // user picked.
    GetFilterExtension(Filter, FilterIndex, extension);
    if (extension.isEmpty())
        return FileName;
    // The name's own extension, as ExtractFileExt measures it, is cut off by length before the
    // filter's extension is appended.
    return FileName.left(FileName.size() - ExtractFileExt(FileName).size()) + extension;
}

void LoadPlaylistWithDialog(PlaylistModel& list)
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.caption = QStringLiteral("Load PlayList");
    // The filter is built in place in the request: true here for loading, false when saving.
    BuildPlaylistDialogFilter(true, request.filter);
    const std::optional<FileDialogResult> result = Ui().FileDialog(request);
    // A cancelled dialog or an empty selection loads nothing, and only the first chosen file is
    // used.
    if (result && !result->files.isEmpty())
        LoadPlaylistAny(list, result->files.first(), true);
}

void SavePlaylistWithDialog(const PlaylistModel& list)
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.caption = QStringLiteral("Save PlayList");
    BuildPlaylistDialogFilter(false, request.filter);
    const std::optional<FileDialogResult> result = Ui().FileDialog(request);
    // The saved name takes the extension of the filter the user chose, whatever extension was
    // typed.
    if (result && !result->files.isEmpty())
        SavePlaylistAny(list, NameWithFilterExtension(result->files.first(), request.filter, result->filterIndex));
}

} // namespace morvex
