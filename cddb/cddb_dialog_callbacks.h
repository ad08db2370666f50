// The freedb client's questions to the user, asked through the freedb folder's two dialogs: the
// CD entry editor (the service knows no entry for a disc) and the multiple-match chooser
// (several entries match). InstallCDDBDialogs (freedb_interface_form.h) sets these callbacks at
// program start; until then, and while one is unset, such a lookup ends without success, as
// when the user cancels.
#pragma once

#include <QStringList>
#include <functional>

namespace morvex {

class TCDDBConnect;
class TCDDBEntry;

struct CDDBDialogCallbackSet {
    // Shows the entry for editing; true when the user asked for it to be submitted.
    std::function<bool(TCDDBEntry& Entry)> ShowCDEntryEditor;
    // Offers the match lines of the reply (from its second line up to the "." line); the
    // index of the chosen one (0 = the reply's second line), or -1.
    std::function<int(TCDDBConnect& Client, const QStringList& ReplyLines)> ShowMultipleMatches;
};
inline CDDBDialogCallbackSet CDDBDialogCallbacks;

} // namespace morvex
