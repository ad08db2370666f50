// Converting playlist rows through the chosen encoder ("Convert File(s) to..."): each row gets
// a progress window with its source, encoder and output folder, and the engine's convert slot
// runs with the window's bar and Cancel flag. CD tracks are named from their titles and go into
// a folder of their album inside the output folder; archive members are unpacked first.
#pragma once

#include "playlist/playlist_model.h"

#include <vector>

class QWidget;

namespace morvex {

// Converts one row; an invalid row or an empty list gives "Please Select a CD Track". The
// progress window belongs to Owner and blocks its input while the row converts.
void ConvertSelectedFile(const PlaylistModel& List, int Row, QWidget* Owner);
// ConvertSelectedFile for every row given, first to last.
void ConvertPlaylistRows(const PlaylistModel& List, const std::vector<int>& Rows, QWidget* Owner);

} // namespace morvex
