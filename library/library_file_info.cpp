// A library entry's file information; see library_file_info.h.
#include "library/library_file_info.h"

#include "core/call_hook.h"
#include "core/ui_service.h"
#include "library/file_info_callbacks.h"

namespace morvex {

bool ShowLibraryRowFileInfo(const LibraryModel& Library, int CursorRow)
{
    if (CursorRow < StringGridModel::FixedRows || CursorRow >= Library.Count() + 1)
        return false;
    const int position = Library.ItemOfRow(CursorRow);
    if (position < 0) {
        ShowMessage(QStringLiteral("Index Error"));
        return false;
    }
    // The window's own failures stay inside it: the library goes on as it was.
    try {
        CallHook(FileInfoCallbacks.ShowFileInfo, Library.Item(position).FullPathAndFilename,
                 Library.Item(position).CDDB_ID);
    } catch (...) {
    }
    return true;
}

} // namespace morvex
