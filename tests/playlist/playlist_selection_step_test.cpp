// The playlist window's up and down buttons: the selection moves one row and wraps at both ends.
#include "playlist/playlist_operations.h"
#include "playlist/playlist_selection_step.h"

#include <gtest/gtest.h>
#include <vector>

using namespace morvex;

namespace {

// Collects the selected row indices in ascending order, so each case compares the whole selection
// rather than only the first selected row; a list with no rows gives an empty vector.
std::vector<int> Selected(const PlaylistModel& list)
{
    std::vector<int> rows;
    for (int row = 0; row < list.Count(); ++row)
        if (list.IsSelected(row))
            rows.push_back(row);
    return rows;
}

} // namespace

TEST(PlaylistSelectionStep, MovesOneRowAndWrapsAtBothEnds)
{
    struct Case {
        const char* name;
        int rows;
        std::vector<int> selected;
        int step;
        std::vector<int> expected;
    };
    // A step of +1 is down and -1 is up. In the case with rows {0, 2} stepping down, only row 0
    // moves: it becomes row 1 while row 2 stays selected, giving {1, 2}.
    const Case cases[] = {
        {"down from the last row wraps to the first", 3, {2}, +1, {0}},
        {"up from the first row wraps to the last", 3, {0}, -1, {2}},
        {"down in the middle", 3, {1}, +1, {2}},
        {"up in the middle", 3, {1}, -1, {0}},
        {"down with nothing selected selects the first", 3, {}, +1, {0}},
        {"up with nothing selected selects the last", 3, {}, -1, {2}},
        {"only the first selected row moves", 4, {0, 2}, +1, {1, 2}},
        {"one row stays selected going down", 1, {0}, +1, {0}},
        {"one row stays selected going up", 1, {0}, -1, {0}},
        {"an empty list is left alone", 0, {}, +1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaylistModel list;
        for (int row = 0; row < c.rows; ++row) {
            TPlayListBoxItem item;
            // Each row gets its own path, such as "/music/0.mp3", so the rows are not identical
            // items.
            item.FullPathAndFilename = QStringLiteral("/music/%1.mp3").arg(row);
            AddPlaylistItem(list, item);
        }
        for (int row : c.selected)
            list.SetSelected(row, true);
        StepPlaylistSelection(list, c.step);
        EXPECT_EQ(Selected(list), c.expected);
    }
}
