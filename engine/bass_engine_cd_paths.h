// CD track paths as the player names them: "<drive path>/TrackNN.CDA", NN counting from 01.
// The drive path is the device the audio layer lists the drive under (e.g. /dev/sr0, or a
// registered disc image), so a path names both the drive and the track.
#pragma once

#include <QString>
#include <cstdint>

namespace morvex {

// "Track05.CDA" -> 4: the file name without its extension, less its first five characters,
// read as a decimal number, minus one. A name that is no number, or a number below 1, gives
// -1.
int32_t CDTrackIndexFromPath(const QString& Path);
// The path up to and including its last "/" (empty when it has none).
QString CDTrackFolder(const QString& Path);
// The drive path: the folder without its trailing "/".
QString CDDrivePathOf(const QString& Path);
// Folder + "Track" + the 1-based number with at least two digits + ".CDA".
QString CDTrackPath(const QString& Folder, int32_t TrackIndex);
// The first word of a CDDB identification text (empty when the text has no blank).
QString CDDiscIDFromQuery(const QString& Query);
// Seconds of a CD track of the given byte length at 176400 bytes a second, halves to even.
int64_t CDSecondsFromBytes(int64_t Bytes);

} // namespace morvex
