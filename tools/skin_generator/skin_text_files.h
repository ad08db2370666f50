// The text files of the built-in skin: its morvexskin.ini (control lines from the geometry
// table, then the skin parameters), the three text inis and the readme.
#pragma once

#include <QByteArray>
#include <QString>

namespace morvex::skinart {

QByteArray BuiltInSkinIni();
QByteArray DeckTextIni();
QByteArray PlaylistTextIni();
QByteArray DatabaseTextIni();
QByteArray ReadmeText();
// The Qt resource list of the skin folder: every file under its resource name (the file name
// without its extension) with the prefix /morvex/default_skin.
QByteArray ResourceList();

} // namespace morvex::skinart
