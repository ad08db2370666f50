// What the freedb folder asks of the folders above it: the CD entry editor's artwork panel
// reaches the album artwork, which the file information (library/) fills at start (from
// program/hooks.cpp); until then the panel stays empty and no picture is installed. The freedb
// preferences page shows the server list again while it lives. An unset hook is skipped. The
// client's questions to the user go to this folder's own dialogs: cddb_dialog_callbacks.h.
#pragma once

#include <QString>
#include <functional>

class QLabel;

namespace morvex {

struct CDDBHookSet {
    // Shows the artwork of the album Artist - Album kept in Folder in Image.
    std::function<void(const QString& Folder, const QString& Artist, const QString& Album, QLabel* Image)> ShowArtwork;
    // Installs a picture (chosen in a file dialog when AskForFile, else DroppedFile) as that
    // album's artwork and shows it.
    std::function<void(const QString& Folder, const QString& Artist, const QString& Album, QLabel* Image,
                       const QString& DroppedFile, bool AskForFile)>
        InstallArtwork;
    // Runs after the freedb server list was replaced (the preferences page, while it lives,
    // shows it again).
    std::function<void()> ServerListReplaced;
};
inline CDDBHookSet CDDBHooks;

} // namespace morvex
