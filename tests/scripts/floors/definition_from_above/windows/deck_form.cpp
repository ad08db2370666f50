// The main window defines the core's questions with its answers in them.
#include "core/ask_set.h"

AskSet TheAskSet{[] {}};
std::function<void()> Asking::AskAgain = [] {};
