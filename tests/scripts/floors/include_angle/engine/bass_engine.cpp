// Reaches the windows' hooks in angle brackets.
#include <windows/windows_hooks.h>
