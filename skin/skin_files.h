// Where a skin's files come from: the skin's folder, or the built-in resource of the same base
// name; what kind of skin a name is; and the conversion between the stored skin (and plug-in)
// names, which are relative to the program folder, and absolute paths.
#pragma once

#include "core/ini_file.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace morvex {

// One byte, as stored.
enum SkinType : uint8_t {
    VelmoraAudioPlayerSkinType = 0,           // a skin folder, or the built-in skin "Default"
    VelmoraAudioPlayerCompressedSkinType = 1, // a ".VXS" file
    AddonPluginSkinType = 2,                  // another archive, opened by a skin-archive input plug-in
    UnknownSkinType = 3,                      // never produced
};

inline const QString DefaultSkinName = QStringLiteral("Default");

SkinType GetSkinType(const QString& Name);

// An in-memory ini on Folder + FileName, or on the built-in resource named FileName without its
// extension when FromFolder is false (MissingResourceError when there is none).
IniFile OpenSkinIni(const QString& Folder, const QString& FileName, bool FromFolder);

// Lines of Folder + FileName when FromFolder and the file can be read (true); otherwise of the
// built-in resource (false).
bool LoadSkinTextFile(QStringList& Lines, const QString& Folder, const QString& FileName, bool FromFolder);

// A new picture from Folder + FileName when FromFolder and that file loads, otherwise from the
// built-in resource. False only when the built-in resource fails too; the picture is then empty.
bool LoadSkinBitmap(QImage& Bitmap, const QString& Folder, const QString& FileName, bool FromFolder);

QString SkinPathToRelative(const QString& Path);
QString SkinPathToAbsolute(const QString& Name);
QString PluginPathToRelative(const QString& Path, const QString& SubFolder);
QString PluginPathToAbsolute(const QString& Name, const QString& SubFolder);

} // namespace morvex
