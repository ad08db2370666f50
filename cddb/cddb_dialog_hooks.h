// Seams to the two dialogs of the freedb client: the CD entry editor (asked when the service
// knows no entry for a disc) and the multiple-match chooser (several entries match). The
// dialogs' module installs them; until then a lookup with no match or several matches ends
// without success, as when the user cancels.
#pragma once

#include <QStringList>
#include <functional>

namespace morvex {

class TCDDBConnect;
class TCDDBEntry;

struct CDDBDialogHooks {
    // Shows the entry for editing; true when the user asked for it to be submitted.
    std::function<bool(TCDDBEntry& Entry)> ShowCDEntryEditor;
    // Offers the match lines of the reply (from its second line up to the "." line); the
    // index of the chosen one (0 = the reply's second line), or -1.
    std::function<int(TCDDBConnect& Client, const QStringList& ReplyLines)> ShowMultipleMatches;
};
inline CDDBDialogHooks CDDBDialogs;

} // namespace morvex
