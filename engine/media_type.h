// What kind of item a file name or address is, and how a path through an archive splits into
// the archive and the member inside it. Both read the supported file-type table.
#pragma once

#include "engine/audio_engine_interface.h"

#include <QString>

namespace morvex {

// Media-type detection:
//   1. an internet address is a stream address whatever its extension;
//   2. a name that runs through a known archive type is an archive (member);
//   3. otherwise the extension (a ".TEMP" of a file being downloaded is looked through) is
//      searched in the table from row 0; the CD row first takes its type from the CD playback
//      method (1 analog, anything else digital);
//   4. no row: a video when the engine says so, else unsupported.
MORVEX_AUDIOVIDEO_API_MediaFileType GetMediaFileType(const QString& FileName);

// mtvxInputCOMPRESSEDFILES when the extension of a row of that type (ignoring case) ends the
// name or is followed by "/"; UNSUPPORTED_FILETYPE otherwise. The split below uses the same rule.
MORVEX_AUDIOVIDEO_API_MediaFileType IsInsideCompressedFile(const QString& FileName);

// "/m/a.zip/d/b.mp3" -> "/m/a.zip", "d/b.mp3", ".zip" (the extension as the table stores it);
// the archive itself, "/m/a.zip", -> "/m/a.zip", "", ".zip". All three are empty when the path
// runs through no known archive type.
void SplitCompressedFilePath(const QString& Path, QString& ArchivePath, QString& MemberPath, QString& ArchiveExtension);

} // namespace morvex
