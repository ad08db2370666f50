// The texts of one playlist row: the name part (by the display choice, with the row counter)
// and the length part " [mm:ss] ". Plain text rules, measured through a width function so they
// are tested without fonts.
#pragma once

#include "core/settings_records.h"
#include "core/visible_text.h"
#include "playlist/playlist_item.h"

#include <QString>
#include <functional>

namespace morvex {

// Pixel width of a text in the row's font.
using TextWidthFunction = std::function<int(const QString&)>;

// " [" + minutes and seconds as "%.2d:%.2d" + "] "; an unknown (negative) length gives 00:00.
QString PlaylistLengthText(int32_t FilePlaybackLength);

// "<row + 1>. " when the counter is on, else "".
QString PlaylistCounterText(int row, bool showCounter);

// A path shortened to maxWidth by replacing its inner folders, left to right, with "...":
// "/music/rock/band/song.mp3" -> "/.../band/song.mp3" -> "/.../song.mp3" -> ".../song.mp3".
QString MinimizePathToWidth(const QString& path, int maxWidth, const TextWidthFunction& width);

// The row's name text for a display choice (counter included), cut to what nameWidth shows.
// Full paths are shortened to nameWidth.
QString PlaylistNameText(const TPlayListBoxItem& item, int row, PlayListBoxDrawOption option, bool showCounter,
                         int nameWidth, const TextWidthFunction& width);

} // namespace morvex
