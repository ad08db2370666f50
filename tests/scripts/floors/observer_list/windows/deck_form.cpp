// The main window listens for the quit from above the core.
#include "core/program_globals.h"

void ShowDeck()
{
    QuitListeners.push_back([] {});
    ListenForQuit([] {});
    QuitListeners.front() = [] {};
}
