// What the lowest floor asks of the program: how it ends once a quit request is carried out
// (quit_request.h; the program closes its main window). The program fills it at start
// (program/hooks.cpp); unset, a quit ends the event loop.
#pragma once

#include <functional>

namespace morvex {

struct CoreHookSet {
    std::function<void()> QuitProgram;
};
inline CoreHookSet CoreHooks;

} // namespace morvex
