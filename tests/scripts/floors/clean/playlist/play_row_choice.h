// A replaceable call down: the program only declares it.
#pragma once

#include <functional>

inline int DrawRandomRow(int Bound)
{
    return Bound - 1;
}
inline std::function<int(int Bound)> PlayRowRandom = DrawRandomRow;
