// The freedb client's hooks to its two dialogs: the CD entry editor (asked when the service
// knows no entry for a disc) and the multiple-match chooser (several entries match). The
// program fills them at start (program/hooks.cpp); until then a lookup with no match or several matches ends
// without success, as when the user cancels. The editor's artwork panel reaches the album
// artwork through two more, which the file information fills at start; until then the panel
// stays empty and no picture is installed.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QLabel;

namespace morvex {

class TCDDBConnect;
class TCDDBEntry;

struct CDDBHookSet {
    // Shows the entry for editing; true when the user asked for it to be submitted.
    std::function<bool(TCDDBEntry& Entry)> ShowCDEntryEditor;
    // Offers the match lines of the reply (from its second line up to the "." line); the
    // index of the chosen one (0 = the reply's second line), or -1.
    std::function<int(TCDDBConnect& Client, const QStringList& ReplyLines)> ShowMultipleMatches;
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
