// Loading a whole skin: the control table, the text settings, the pictures and the readme, from a
// skin folder, a compressed ".VXS" skin unpacked through its input plug-in, another archive
// unpacked by a skin-archive input plug-in, or the built-in skin "Default"; then the windows are
// laid out and the settings put back on them.
//
// What the windows do with a new skin (laying themselves out, their snapping magnets, the
// playlist's and library's fonts and colours, putting the settings back on their controls) is
// theirs: the loader calls it through SkinLoaderHooks() (skin_hooks.h), which InstallSkinnedWindows
// (skinned_windows.h) fills in once the program's windows exist. An unset hook is skipped.
#pragma once

#include "skin/skin_files.h"
#include "skin/skin_hooks.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace morvex {

// False while a load runs and after a failed one; nothing is painted or hit meanwhile.
extern bool SkinLoaded;
// The kind of the skin last loaded (the main window's timer reads it).
extern SkinType CurrentSkinType;
// The folder the skin's files were read from, with a trailing "/", or "Default".
extern QString SkinFolder;
// The lines of the skin's readme.txt.
extern QStringList ReadmeLines;

// Where compressed skins are unpacked: ProgramFolder() + "tempunzipped/skins/".
QString SkinUnpackFolder();

// Loads the skin. LoadedName receives the name stored in Options_SkinToBeLoaded: the skin's path
// relative to the program folder, or "Default" when the built-in skin's files were used. A value
// of the skin that does not convert, or a missing built-in resource, raises; SkinLoaded then
// stays False.
void LoadSkin(const QString& SkinName, QString& LoadedName);

// LoadSkin, and when it raises, the built-in skin without a message; when that fails too, gives
// up silently. True when some skin was loaded.
bool LoadSkinOrDefault(const QString& SkinName);

} // namespace morvex
