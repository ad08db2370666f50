// Small complete skins for the skin tests: a built-in skin put into the resource registry for
// the test's lifetime (one flat colour per picture), and skin folders written from the built-in
// layout whose pictures give every cut of every control its own colour, so a test can tell which
// file and which frame a picture came from.
#pragma once

#include "skin/builtin_resources.h"
#include "skin/skin_pictures.h"

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>
#include <vector>

namespace morvex::test {

// The colour of every pixel of the fixture built-in skin's pictures.
inline QRgb BuiltInPictureColour()
{
    return qRgb(0x12, 0x34, 0x56);
}
// The colour a folder skin gives cut number `cut` of control `id`.
QRgb FolderCutColour(int id, int cut);

// A picture of the built-in size in which every cut of every control has its own colour.
QImage FolderPicture(SkinPicture picture);
QByteArray BmpBytes(const QImage& image);

// The built-in layout and the reader defaults of the parameters as morvexskin.ini text.
QByteArray DefaultSkinIniBytes();

// Puts a built-in skin in the registry while it lives, and the previous registry back after.
class FixtureBuiltInSkin {
public:
    FixtureBuiltInSkin();
    ~FixtureBuiltInSkin();
    FixtureBuiltInSkin(const FixtureBuiltInSkin&) = delete;
    FixtureBuiltInSkin& operator=(const FixtureBuiltInSkin&) = delete;

private:
    std::vector<BuiltInResourceEntry> m_saved;
};

struct FixtureSkinFiles {
    bool withSkinIni = true;
    // Control lines replacing those of the built-in layout (an empty value removes the line).
    QMap<QString, QString> controlLines;
    // Extra text ini contents by file name ("Playlist_Text.ini" -> "[TEXT]\n...").
    QMap<QString, QByteArray> textInis;
};

// The files of a skin by name, as they are written to a folder or packed into an archive.
std::vector<std::pair<QString, QByteArray>> FixtureSkinContents(const FixtureSkinFiles& files = {});
// Writes them into folder (created when missing); returns the path of its morvexskin.ini.
QString WriteFixtureSkinFolder(const QString& folder, const FixtureSkinFiles& files = {});

// The built-in layout put straight on the live table (with its window and panel sets and the
// reader defaults of the parameters), the folder pictures in which every cut has its own colour
// in SkinBitmaps, and SkinLoaded set, for as long as it lives; everything is reset afterwards.
// Tests change the table, parameters and pictures freely in between.
class LiveFixtureSkin {
public:
    LiveFixtureSkin();
    ~LiveFixtureSkin();
    LiveFixtureSkin(const LiveFixtureSkin&) = delete;
    LiveFixtureSkin& operator=(const LiveFixtureSkin&) = delete;
};

} // namespace morvex::test
