// How a quit ends, set from outside: a setter in place of a hook.
#pragma once

#include <functional>

void SetProgramQuit(std::function<void()> quit);
inline std::function<void()> CloseMainWindow;
