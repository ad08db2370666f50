// The core's questions, declared here and defined elsewhere: an instance and a class's member.
#pragma once

#include <functional>

struct AskSet {
    std::function<void()> Ask;
};
extern AskSet TheAskSet;

struct Asking {
    static std::function<void()> AskAgain;
};
