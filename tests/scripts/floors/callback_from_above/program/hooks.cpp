// The program sets the freedb folder's callback from above.
#include "cddb/cddb_dialog_callbacks.h"

void InstallHooks()
{
    CDDBDialogCallbacks.ShowCDEntryEditor = [](int&) { return false; };
}
