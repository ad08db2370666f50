// A hook the program fills.
#pragma once

#include <functional>

struct CoreHookSet {
    std::function<void()> QuitProgram;
};
inline CoreHookSet CoreHooks;
