// The play routine: every playback start, resume and change of song passes through PlaySong
// (the main window's Back, Play, Pause and Forward buttons, the end of a song, a double click on
// a row, shortcuts, tray menu and external control all end in it).
#pragma once

#include "engine/audio_engine_interface.h"
#include "playlist/playlist_item.h"
#include "playlist/playlist_model.h"
#include "plugins/archive_helpers.h"

#include <QString>

namespace morvex {

// Picks the row for the option, leaves the previous item, prepares the new one (a member of a
// compressed file is unpacked first) and opens it with the effects switched off around the
// opening, then switches them on once and starts playback with the main window's slider values.
// A row that fails to open is skipped when "halt on defective file" is off (each row tried at
// most once per request); with it on, the engine shows the error and playback stops there.
// A request arriving while an internet stream still connects supersedes this one.
void PlaySong(PlaylistModel& List, MORVEX_AUDIOVIDEO_API_PlayingOption Option);

// Stop and the program's close: a request still waiting for its item to open (a station that
// connects) ends on its row once the opening returns, stopped, without trying another row, and
// the row's titles replace the connection text.
void EndWaitingPlayRequests();

// The four effects (equalizer, fade, automatic gain, DSP plug-in), each only when its own
// setting is on, switched off or on in the engine in that order.
void SwitchEffectsOff();
void SwitchEffectsOn();

// The program's title while a song plays: name, version, "(title - artist)" and five blanks.
QString SongProgramTitle(const TPlayListBoxItem& Song);

// Unpacks the member a compressed-file path names into Folder (ending with a delimiter) by its
// file name, and gives that file's path; empty, and nothing unpacked, for a member name that is
// no plain file name. A file of that name lying there before is removed first, so a member that
// does not come out leaves no file in its place. Result, when given, receives how it ended.
QString UnpackArchiveMember(const QString& Path, const QString& Folder, MemberExtraction* Result = nullptr);

// Where members of compressed files are unpacked: the program folder's "tempunzipped" folder.
QString UnpackedMembersFolder();

} // namespace morvex
