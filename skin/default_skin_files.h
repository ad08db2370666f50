// The files of the built-in skin "Default" as the build embedded them (drawn by
// tools/skin_generator from the skin control table): 31 pictures, the skin's morvexskin.ini, its
// three text inis and its readme, each under its resource name, the file name without its
// extension.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

namespace morvex {

struct DefaultSkinResource {
    QString name; // "morvexskin", "readme", "Deck_BackgroundImageNOTActive", ...
    QString type; // "INI", "TXT" or "BMP"
};

// The 36 resources in the order they are registered: the skin ini, the readme, then the
// pictures and text inis window by window (main window, equalizer, playlist, visuals screen,
// media library, full-screen bar).
const std::vector<DefaultSkinResource>& DefaultSkinResources();

// The embedded bytes of the named file; empty when the build embedded none by that name.
QByteArray EmbeddedDefaultSkinFile(const QString& name);

// The named picture as the build decoded it from its embedded file, used where it lies (the
// picture is read-only: a change makes a copy), with the dots per metre the file gives. Null
// unless registered is that embedded file's bytes themselves: a resource replaced at run time
// is read from its own bytes.
QImage DecodedDefaultSkinPicture(const QString& name, const QByteArray& registered);

} // namespace morvex
