// Which playlist row a play request goes to: back, play, resume, forward and a clicked row,
// with shuffle and repeat; and, after a row failed to open, the next row not yet tried.
#pragma once

#include "engine/audio_engine_interface.h"

#include <QRandomGenerator>
#include <cstdint>
#include <functional>
#include <vector>

namespace morvex {

struct PlayRowRules {
    bool Shuffle = false;
    bool Repeat = false;
    // A number from 0 to Bound - 1 (Bound >= 1).
    std::function<int32_t(int32_t Bound)> Random;
};

// The play routine's random row draws: a number from 0 to Bound - 1 (Bound >= 1) from Qt's
// generator. No hook (nothing above the playlist fills it): tests put a scripted stand-in in
// its place and DrawRandomRow back.
inline int32_t DrawRandomRow(int32_t Bound)
{
    return int32_t(QRandomGenerator::global()->bounded(Bound));
}
inline std::function<int32_t(int32_t Bound)> PlayRowRandom = DrawRandomRow;

struct PlayRowChoice {
    int32_t Row = -1;              // -1: no row
    bool StopAfterLoading = false; // forward passed the end of the list with repeat off
};

// The row for a request, from the row count, the current row and the first selected row (-1
// when none). Shuffle draws any row but the current one; with a single row that is the current
// one, that row is drawn again (so a one-row list never waits for another row).
PlayRowChoice ChoosePlayRow(MORVEX_AUDIOVIDEO_API_PlayingOption Option, int32_t RowCount, int32_t Current,
                            int32_t FirstSelected, const PlayRowRules& Rules);

// After row Current failed to open: the row forward would choose, but never one in Tried (one
// flag per row); with shuffle a row drawn from those not yet tried. Row -1 when every row was
// tried.
PlayRowChoice ChooseNextUntriedRow(int32_t RowCount, int32_t Current, const std::vector<bool>& Tried,
                                   const PlayRowRules& Rules);

} // namespace morvex
