// Reading archives, foreign playlists and pictures through input plug-ins: the loaded plug-in
// for a file's extension (input_plugin_host.h) is used for one session. None of these show
// anything; they report failure as false.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace morvex {

// The member names of an archive (or the entries of a list) that an archive plug-in
// (kind 2) reads: List is cleared and receives the file name of every record of the
// plug-in's item stream. False without a plug-in of that kind or when Open fails.
bool ReadListViaInputPlugin(const QString& FileName, QStringList& List);

// Extracts the member (a path inside the archive) into TargetFolder through the archive
// plug-in of the archive's extension; true when the plug-in reports success. A member name
// that is absolute or holds a ".." component, "*" (the plug-in's word for every member), and a
// TargetFolder outside the program's "tempunzipped" folder, are refused before the plug-in is
// asked.
bool ExtractFromArchive(const QString& Archive, const QString& Member, const QString& TargetFolder);
// How ExtractFromArchive ended, with the reason an archive plug-in gives for a member that it
// did not write because it is too large for it or for the target folder's free space.
enum class MemberExtraction { Extracted, Failed, TooLarge, NoRoom };
MemberExtraction ExtractMemberFromArchive(const QString& Archive, const QString& Member, const QString& TargetFolder);
// Why a member did not come out, in words for the user; empty where there is no reason to give.
QString MemberExtractionFailureText(MemberExtraction Result);
// Every member: the plug-in lists the archive, and each listed name that passes the same check
// is extracted on its own (names that do not are left out). True when the archive was listed
// and every such member extracted.
bool ExtractAllFromArchive(const QString& Archive, const QString& TargetFolder);

// Loads a picture through the image plug-in (kind 3) of its extension; Bitmap receives a
// copy of the plug-in's pixels. False without such a plug-in or when it cannot read the file.
bool LoadPictureViaInputPlugin(const QString& FileName, QImage& Bitmap);

// The file names of the records of a playlist item stream, in order. A damaged record (a
// string length below 0 or beyond the bytes left) ends the list; a record cut short after
// its file name still gives that name.
QStringList ItemStreamFileNames(const QByteArray& stream);

} // namespace morvex
