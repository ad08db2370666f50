// The freedb dialog sets the callback, as it may.
#include "cddb/cddb_dialog_callbacks.h"

void InstallCDDBDialogs()
{
    CDDBDialogCallbacks.ShowCDEntryEditor = [](int&) { return true; };
}
