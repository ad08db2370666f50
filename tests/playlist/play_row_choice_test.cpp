// The play routine's row choice: every option with and without shuffle and repeat, the ends of
// the list, and the next untried row after a failed opening.
#include "playlist/play_row_choice.h"

#include <gtest/gtest.h>

#include <deque>

namespace morvex {
namespace {

// Random draws taken from a script.
PlayRowRules Rules(bool shuffle, bool repeat, std::deque<int32_t> draws = {})
{
    // The script lives in a shared deque so every copy of Random takes from the same draws,
    // however often the rules are copied.
    auto script = std::make_shared<std::deque<int32_t>>(std::move(draws));
    PlayRowRules rules;
    rules.Shuffle = shuffle;
    rules.Repeat = repeat;
    // A draw when the script is empty fails the test and returns 0; each drawn value must also be
    // below the bound it was drawn for, so every case checks the bound the choice asks for.
    rules.Random = [script](int32_t bound) {
        EXPECT_FALSE(script->empty()) << "unexpected draw";
        const int32_t r = script->empty() ? 0 : script->front();
        if (!script->empty())
            script->pop_front();
        EXPECT_LT(r, bound);
        return r;
    };
    return rules;
}

// One row choice: the list has rows rows, current is the current index and selected the first
// selected row or -1; row is the expected row, -1 for none, and stop the expected
// StopAfterLoading.
struct Case {
    const char* name;
    MORVEX_AUDIOVIDEO_API_PlayingOption option;
    int32_t rows, current, selected;
    bool shuffle, repeat;
    std::deque<int32_t> draws;
    int32_t row;
    bool stop;
};

constexpr auto kBack = MORVEX_AUDIOVIDEO_API_ofPlayPreviousSong;
constexpr auto kPlay = MORVEX_AUDIOVIDEO_API_ofPlayCurrentSong;
constexpr auto kResume = MORVEX_AUDIOVIDEO_API_ofPlayPausedCurrentSong;
constexpr auto kForward = MORVEX_AUDIOVIDEO_API_ofPlayNextSong;
constexpr auto kClicked = MORVEX_AUDIOVIDEO_API_ofPlayPLClickedSong;

TEST(PlayRowChoice, EveryOption)
{
    // Shuffle draws a number below the count of other rows and skips the current one: with 4 rows
    // and row 2 current, draw 1 gives row 1 and draw 2 gives row 3. Cases with empty draws also
    // prove that no draw is made, since Rules fails on one.
    const Case cases[] = {
        {"back one row", kBack, 3, 2, -1, false, false, {}, 1, false},
        {"back from the first row wraps to the last", kBack, 3, 0, -1, false, false, {}, 2, false},
        {"back on an empty list", kBack, 0, 0, -1, false, false, {}, -1, false},
        {"back with the current row far past the end plays the last row", kBack, 3, 9, -1, false, false, {}, 2, false},
        {"back with the current row just past the end", kBack, 3, 3, -1, false, false, {}, 2, false},
        {"play without selection takes row 0", kPlay, 3, 2, -1, false, false, {}, 0, false},
        {"play takes the first selected row", kPlay, 3, 0, 2, false, false, {}, 2, false},
        {"play on an empty list has no row", kPlay, 0, 0, -1, false, false, {}, -1, false},
        {"resume repairs an index past the end", kResume, 3, 5, 1, false, false, {}, 0, false},
        {"resume keeps the current row", kResume, 3, 1, 2, false, false, {}, 1, false},
        {"forward one row", kForward, 3, 1, -1, false, false, {}, 2, false},
        {"forward past the end without repeat loads row 0 and stops", kForward, 3, 2, -1, false, false, {}, 0, true},
        {"forward past the end with repeat plays row 0", kForward, 3, 2, -1, false, true, {}, 0, false},
        {"forward on an empty list", kForward, 0, -1, -1, false, false, {}, 0, true},
        {"clicked row", kClicked, 3, 0, 1, false, false, {}, 1, false},
        {"clicked without selection has no row", kClicked, 3, 0, -1, false, false, {}, -1, false},
        // Shuffle draws among the rows other than the current one.
        {"shuffle forward below the current row", kForward, 4, 2, -1, true, false, {1}, 1, false},
        {"shuffle forward skips the current row", kForward, 4, 2, -1, true, false, {2}, 3, false},
        {"shuffle never stops at the end", kForward, 4, 3, -1, true, false, {2}, 2, false},
        {"shuffle back", kBack, 4, 0, -1, true, false, {0}, 1, false},
        {"shuffle with the current row outside the list draws any row",
         kForward,
         3,
         -1,
         -1,
         true,
         false,
         {0},
         0,
         false},
        {"shuffle with one row plays it again", kForward, 1, 0, -1, true, false, {}, 0, false},
        {"shuffle back with one row", kBack, 1, 0, -1, true, false, {}, 0, false},
        {"shuffle on an empty list", kForward, 0, -1, -1, true, false, {}, -1, false},
        {"shuffle back on an empty list", kBack, 0, 0, -1, true, false, {}, -1, false},
    };
    // Each case builds its own Rules, so draws left over in one case cannot reach the next.
    for (const Case& c : cases) {
        const PlayRowChoice choice =
            ChoosePlayRow(c.option, c.rows, c.current, c.selected, Rules(c.shuffle, c.repeat, c.draws));
        EXPECT_EQ(choice.Row, c.row) << c.name;
        EXPECT_EQ(choice.StopAfterLoading, c.stop) << c.name;
    }
}

TEST(PlayRowChoice, ShuffleNeverDrawsTheCurrentRow)
{
    // Draws 0 to 3 cover every value below 4, the count of rows other than the current, for each
    // current row and both directions.
    for (int32_t current = 0; current < 5; ++current)
        for (int32_t draw = 0; draw < 4; ++draw)
            for (auto option : {kForward, kBack}) {
                const PlayRowChoice choice = ChoosePlayRow(option, 5, current, -1, Rules(true, false, {draw}));
                EXPECT_NE(choice.Row, current);
                EXPECT_GE(choice.Row, 0);
                EXPECT_LT(choice.Row, 5);
            }
}

TEST(PlayRowChoice, NextUntriedRowVisitsEachRowOnce)
{
    // In order: from row 1 of four, the rows 2, 3, 0 follow (0 after passing the end, so the
    // request stops after loading it without repeat), then none.
    std::vector<bool> tried(4, false);
    int32_t row = 1;
    std::vector<int32_t> visited;
    std::vector<bool> stops;
    for (;;) {
        // The row just reached is marked tried before the next is asked for, so the walk ends once
        // all four rows are marked.
        tried[size_t(row)] = true;
        const PlayRowChoice next = ChooseNextUntriedRow(4, row, tried, Rules(false, false));
        if (next.Row < 0)
            break;
        visited.push_back(next.Row);
        stops.push_back(next.StopAfterLoading);
        row = next.Row;
    }
    EXPECT_EQ(visited, (std::vector<int32_t>{2, 3, 0}));
    EXPECT_EQ(stops, (std::vector<bool>{false, false, true}));

    // Shuffled: drawn from the untried rows only, so a list ends after its rows were tried.
    std::fill(tried.begin(), tried.end(), false);
    // Rows 1 and 3 are untried and drawn in ascending order: draw 0 gives 1 and draw 1 gives 3.
    tried[0] = tried[2] = true;
    EXPECT_EQ(ChooseNextUntriedRow(4, 2, tried, Rules(true, false, {0})).Row, 1);
    EXPECT_EQ(ChooseNextUntriedRow(4, 2, tried, Rules(true, false, {1})).Row, 3);
    tried[1] = tried[3] = true;
    // With every row tried no draw is scripted and none is made; the result is -1.
    EXPECT_EQ(ChooseNextUntriedRow(4, 3, tried, Rules(true, false)).Row, -1);
    // A single row that failed is not tried again.
    EXPECT_EQ(ChooseNextUntriedRow(1, 0, {true}, Rules(true, false)).Row, -1);
    EXPECT_EQ(ChooseNextUntriedRow(1, 0, {true}, Rules(false, true)).Row, -1);
}

} // namespace
} // namespace morvex
