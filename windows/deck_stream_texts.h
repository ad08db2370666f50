// What the main window shows of an internet stream on each tick: the connection text while it
// connects, the station name once it is known (also written to the playing item's artist), and
// the stream title. The stream's threads write these values while the timer reads them.
#pragma once

namespace morvex {

// One tick's worth; does nothing unless the open item is an internet stream.
void ShowStreamTexts();

} // namespace morvex
