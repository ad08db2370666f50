// Converting playlist rows with an encoder ("Convert File(s) to..."): what one row's conversion
// hands to the converter, and the run over the selected rows.
//
// A run works on a copy of the selected rows taken when it starts, so rows removed, added or
// sorted while the converter runs (it keeps handling window events) change nothing; only one
// run goes at a time.
#pragma once

#include "engine/audio_engine_interface.h"
#include "playlist/playlist_model.h"

#include <QString>
#include <functional>

namespace morvex {

// One row's conversion, as the engine's convert procedure takes it, with the texts its
// progress dialog shows.
struct PlaylistConversionJob {
    QString Source;     // the file converted (an archive member: its unpacked copy)
    QString OutputName; // the name the output is made from
    QString DestFolder; // Options_RecordingOutputDir with a trailing delimiter
    bool UseDestFolder = false;
    int32_t EncoderIndex = 0;
    bool KeepSourceFolders = false;
    TMORVEX_AUDIOVIDEO_API_AudioFileTags Tags;
    QString SourceText;  // "Source file: ..." / "Source File: ..."
    QString DestDirText; // "Dest Dir : ..."
};

// Converts one row; the progress dialog ("Converting File: ") lives as long as the call.
using PlaylistRowConverter = std::function<void(const PlaylistConversionJob& Job)>;

// The job for a row by the kind of its path. For an archive member, MemberCopy is the unpacked
// file (the caller unpacks it first).
PlaylistConversionJob MakeConversionJob(const TPlayListBoxItem& Item, const QString& MemberCopy = QString());

// True while a run goes on (the menu entry is disabled meanwhile).
bool PlaylistConversionRunning();

// Converts the selected rows first to last through Converter: without a selected row the
// message "Please Select a CD Track"; a run already going does nothing. Archive members are
// unpacked into "tempunzipped/info" for their conversion and removed after it.
void ConvertSelectedPlaylistRows(const PlaylistModel& List, const PlaylistRowConverter& Converter);

// The engine's convert procedure with a progress bar nobody sees (until the progress dialog
// is connected).
void ConvertWithEngine(const PlaylistConversionJob& Job);

} // namespace morvex
