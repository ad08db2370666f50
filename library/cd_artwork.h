// Album artwork: a picture kept next to the music (for a CD, in the artwork folder beside the
// program) that the tag dialog, the media library and the CD entry editor show, and that the
// user installs by choosing or dropping an image file. Artist and album come from tags and the
// CD database, so they name artwork files only as plain name parts (ArtworkNamePart): the
// artwork of an entry always lies in its own folder.
#pragma once

#include <QImage>
#include <QString>

class QLabel;

namespace morvex {

// The picture shown when an entry has no artwork of its own; set at start to
// "cdartwork/NoArtworkSelected.bmp" beside the program, and written there when it is first
// shown and missing.
inline QString DefaultArtworkFileName;

// The base name of an entry's artwork file: FileName without its extension when Artist or
// Album is empty, otherwise FileName's folder + Artist + " - " + Album.
void MakeArtworkBaseName(const QString& FileName, const QString& Artist, const QString& Album, QString& Base);
// Base + ".jpg"/".JPG", ".png"/".PNG", ".bmp"/".BMP" in this order: the first extension found
// wins, its upper-case spelling over its lower-case one, either over a mixed one (".Png", which
// an installed picture may keep). "" when there is none.
void FindArtworkFile(const QString& FileName, const QString& Artist, const QString& Album, QString& Found);
bool IsArtworkExtension(const QString& FileName);
// Reads a picture file (the formats the toolkit knows, then image input plug-ins).
bool LoadArtworkImage(const QString& FileName, QImage& Picture);
// The entry's artwork, or DefaultFile when it has none; true when the entry's own was found.
bool LoadArtworkPicture(const QString& FileName, const QString& Artist, const QString& Album,
                        const QString& DefaultFile, QImage& Picture);
// Shows the entry's artwork (or DefaultArtworkFileName) in Image; as LoadArtworkPicture.
bool ShowArtwork(const QString& FileName, const QString& Artist, const QString& Album, QLabel* Image);
// Copies a picture (chosen in a file dialog when AskForFile, else DroppedFile) to the entry's
// artwork file, asking before one is replaced, and shows the entry's artwork again. Once a
// source picture with a picture extension is at hand (copied or not), the now-playing record is
// asked to empty itself.
void InstallArtwork(const QString& FileName, const QString& Artist, const QString& Album, QLabel* Image,
                    const QString& DroppedFile, bool AskForFile);

// Writes the default picture when the file is missing (a fresh program folder).
void EnsureDefaultArtworkFile(const QString& FileName);

} // namespace morvex
