// Row choice of the play routine; see play_row_choice.h.
#include "playlist/play_row_choice.h"

namespace morvex {

namespace {

// A row other than Current, uniformly; drawn once, so it can never wait for a luckier draw.
int32_t DrawOtherRow(int32_t rowCount, int32_t current, const PlayRowRules& rules)
{
    if (rowCount <= 0)
        return -1;
    const bool currentInList = current >= 0 && current < rowCount;
    if (!currentInList)
        return rules.Random(rowCount);
    if (rowCount == 1)
        return current;
    const int32_t r = rules.Random(rowCount - 1);
    return r >= current ? r + 1 : r;
}

} // namespace

PlayRowChoice ChoosePlayRow(MORVEX_AUDIOVIDEO_API_PlayingOption Option, int32_t RowCount, int32_t Current,
                            int32_t FirstSelected, const PlayRowRules& Rules)
{
    PlayRowChoice choice;
    int32_t c = Current;
    switch (Option) {
    case MORVEX_AUDIOVIDEO_API_ofPlayPreviousSong:
        c = Rules.Shuffle ? DrawOtherRow(RowCount, c, Rules) : c - 1;
        // Before the first row, or still past the end (a list shortened under the current
        // row): the last row.
        if (c < 0 || c > RowCount - 1)
            c = RowCount - 1;
        break;
    case MORVEX_AUDIOVIDEO_API_ofPlayCurrentSong:
        c = FirstSelected;
        if (c < 0 && RowCount > 0)
            c = 0;
        if (c > RowCount - 1)
            c = 0;
        break;
    case MORVEX_AUDIOVIDEO_API_ofPlayPausedCurrentSong:
        if (c > RowCount - 1)
            c = 0;
        break;
    case MORVEX_AUDIOVIDEO_API_ofPlayNextSong:
        c = Rules.Shuffle ? DrawOtherRow(RowCount, c, Rules) : c + 1;
        if (c > RowCount - 1) {
            c = 0;
            choice.StopAfterLoading = !Rules.Repeat;
        }
        break;
    case MORVEX_AUDIOVIDEO_API_ofPlayPLClickedSong: c = FirstSelected; break;
    }
    choice.Row = c;
    return choice;
}

PlayRowChoice ChooseNextUntriedRow(int32_t RowCount, int32_t Current, const std::vector<bool>& Tried,
                                   const PlayRowRules& Rules)
{
    const auto tried = [&](int32_t row) { return row >= 0 && size_t(row) < Tried.size() && Tried[size_t(row)]; };
    if (!Rules.Shuffle) {
        // Forward visits every row once before it comes back to the first row tried.
        PlayRowChoice choice = ChoosePlayRow(MORVEX_AUDIOVIDEO_API_ofPlayNextSong, RowCount, Current, -1, Rules);
        if (tried(choice.Row))
            choice.Row = -1;
        return choice;
    }
    std::vector<int32_t> untried;
    for (int32_t row = 0; row < RowCount; ++row)
        if (!tried(row) && row != Current)
            untried.push_back(row);
    PlayRowChoice choice;
    if (!untried.empty())
        choice.Row = untried[size_t(Rules.Random(int32_t(untried.size())))];
    return choice;
}

} // namespace morvex
