// A class with a list of functions and an append of its own: calling it fills nothing.
#pragma once

#include <functional>
#include <vector>

struct RowList {
    void append(int Row);
    std::vector<std::function<void()>> subscribers;
};
inline RowList Rows;
