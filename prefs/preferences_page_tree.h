// The page tree of the preferences dialog as plain data: each node's text, its level (0 = a
// topic or group of its own, 1 = inside the group above it) and the notebook page it selects
// (-1 for a group, which selects none), in the dialog's order. The main window builds its
// right-click menu from it; the dialog shows it as its tree.
#pragma once

#include <array>
#include <cstddef>

namespace morvex {

struct PreferencesPageNode {
    const char* Text;
    int Level;
    int Page;
};

inline constexpr std::array<PreferencesPageNode, 19> PreferencesPageTree{{
    {"About", 0, 0},
    {"Information", 0, -1},
    {"What's New", 1, 1},
    {"Credits", 1, 2},
    {"FAQ", 1, 3},
    {"Skins", 0, 4},
    {"Plugins", 0, -1},
    {"Input Plugins", 1, 5},
    {"VIS Plugins", 1, 6},
    {"DSP Plugins", 1, 7},
    {"Generic Plugins", 1, 8},
    {"Options", 0, -1},
    {"General Options", 1, 9},
    {"Audio Library Options", 1, 10},
    {"Encoders Options", 1, 11},
    {"freedb Options", 1, 12},
    {"Utilities", 1, 13},
    {"Extensions", 1, 14},
    {"Help", 0, 15},
}};

// The last node (0 to 18) whose page is Page, or -1 when none has it.
constexpr int PreferencesPageToTreeIndex(int Page)
{
    for (int i = int(PreferencesPageTree.size()) - 1; i >= 0; --i)
        if (PreferencesPageTree[std::size_t(i)].Page == Page)
            return i;
    return -1;
}

// Page numbers of the dialog's notebook that callers open.
enum PreferencesPage : int {
    ppAbout = 0,
    ppVisualPlugins = 6,
    ppDSPPlugins = 7,
    ppEncoders = 11,
    ppHelp = 15,
};

// The notebook's number of pages.
inline constexpr int PreferencesPageCount = 16;

} // namespace morvex
