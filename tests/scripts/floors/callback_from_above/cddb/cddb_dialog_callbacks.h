// The freedb client's question to its own folder's dialog.
#pragma once

#include <functional>

struct CDDBDialogCallbackSet {
    std::function<bool(int& Entry)> ShowCDEntryEditor;
};
inline CDDBDialogCallbackSet CDDBDialogCallbacks;
