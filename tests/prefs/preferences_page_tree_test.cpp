// The page tree's node-to-page table and the search from a page back to its node.
#include "prefs/preferences_page_tree.h"

#include <gtest/gtest.h>

namespace morvex {
namespace {

TEST(PreferencesPageTree, NodesSelectTheirPages)
{
    const int pages[] = {0, -1, 1, 2, 3, 4, -1, 5, 6, 7, 8, -1, 9, 10, 11, 12, 13, 14, 15};
    ASSERT_EQ(PreferencesPageTree.size(), std::size(pages));
    for (size_t i = 0; i < PreferencesPageTree.size(); ++i)
        EXPECT_EQ(PreferencesPageTree[i].Page, pages[i]) << PreferencesPageTree[i].Text;
    // Group nodes stand at the top level; every page node under a group is a child.
    EXPECT_STREQ(PreferencesPageTree[12].Text, "General Options");
    EXPECT_EQ(PreferencesPageTree[12].Level, 1);
    EXPECT_EQ(PreferencesPageTree[11].Level, 0);
}

TEST(PreferencesPageTree, PageToTreeIndexFindsTheLastNodeOfThePage)
{
    struct Case {
        int page, index;
    } cases[] = {{0, 0},   {1, 2},   {4, 5},   {6, 8},   {7, 9},  {9, 12},
                 {11, 14}, {15, 18}, {16, -1}, {-2, -1}, {-1, 11}}; // the group nodes' -1 is found like any other
                                                                    // entry: the last group
    for (const Case& c : cases)
        EXPECT_EQ(PreferencesPageToTreeIndex(c.page), c.index) << "page " << c.page;
    static_assert(PreferencesPageToTreeIndex(9) == 12);
}

} // namespace
} // namespace morvex
