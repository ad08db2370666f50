// Who listens for the quit: a list of functions, added to directly or through the core's helper.
#pragma once

#include <functional>
#include <vector>

inline std::vector<std::function<void()>> QuitListeners;

inline void ListenForQuit(std::function<void()> Listener)
{
    QuitListeners.push_back(std::move(Listener));
}
