// What the "Skins" page lists and shows: the skins found beside the program (the built-in
// "Default" first, then folder and compressed skins under "skins", then archives that a
// skin-archive input plug-in opens in its own folder), the kind of a skin and its comments.
#pragma once

#include "skin/skin_files.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace morvex {

// Absolute paths, "Default" first; found by a fresh search of the folders.
QStringList FindSkinPaths();
// What the list shows for entry Index: "Default" for the first, else the path relative to the
// program folder.
QString SkinListItemText(const QStringList& Paths, int Index);
// The entry whose path is the program folder + Stored (without regard to case); 0 (the
// built-in skin) when none is.
int StoredSkinIndex(const QStringList& Paths, const QString& Stored);

// "Skin Format:" for the kind; nothing for a skin of a plug-in, where the page keeps its text.
std::optional<QString> SkinTypeText(SkinType Type);

// The skin's readme: of the built-in skin, of a skin folder, or unpacked for the moment from
// an archive; the single line "No comment found." when there is none or reading it fails.
QStringList SkinCommentLines(const QString& Path);

} // namespace morvex
