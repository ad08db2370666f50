// Fixture skins for the skin tests.
#include "tests/skin/skin_fixtures.h"

#include "core/atomic_file.h"
#include "core/ini_file.h"
#include "skin/skin_bitmaps.h"
#include "skin/skin_control_sets.h"
#include "skin/skin_control_table.h"
#include "skin/skin_description_file.h"
#include "skin/skin_loader.h"
#include "skin/skin_parameters.h"
#include "skin/skin_picture_cuts.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>

namespace morvex::test {

// Red carries the control id; green and blue step with the cut number. For example, id 3 gives (3,
// 40, 200) for cut 0 and (3, 41, 199) for cut 1.
QRgb FolderCutColour(int id, int cut)
{
    return qRgb(id, 40 + cut % 200, 200 - cut % 150);
}

QImage FolderPicture(SkinPicture picture)
{
    const SkinPictureInfo& info = SkinPictureOf(picture);
    // The max with 1 keeps a picture of zero built-in size a valid 1 x 1 image.
    QImage image(std::max(info.builtInWidth, 1), std::max(info.builtInHeight, 1), QImage::Format_RGB32);
    // (1, 2, 3) marks pixels that no cut covers.
    image.fill(qRgb(1, 2, 3));
    QPainter painter(&image);
    // Controls are painted in id order, so where cuts overlap the higher id's colour stays.
    for (int id = 0; id < SkinControlCount; ++id) {
        const std::vector<SkinCut> cuts = SkinControlCuts(SkinControlDefaults, id);
        for (size_t i = 0; i < cuts.size(); ++i)
            if (cuts[i].picture == picture)
                painter.fillRect(cuts[i].x, cuts[i].y, cuts[i].width, cuts[i].height,
                                 QColor(FolderCutColour(id, static_cast<int>(i))));
    }
    // The colour ramps: three columns going from dark at the bottom to bright at the top.
    if (picture == SkinPicture::Equalizer_FFTVisuals)
        for (int y = 0; y < image.height(); ++y)
            for (int x : {image.width() - 5, image.width() - 3, image.width() - 1})
                image.setPixel(x, y, qRgb(255 - y, x & 0xFF, 7));
    // The ramp columns are drawn after the cuts, so they overwrite any cut colour in those three
    // columns.
    return image;
}

QByteArray BmpBytes(const QImage& image)
{
    // Encodes the image as BMP into memory, so files can be written or registered without going
    // through disk.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

QByteArray DefaultSkinIniBytes()
{
    // Reading an empty file gives the parameters their reader defaults. The live table and
    // parameters are put back afterwards.
    const MultimediaSkinStructure table = SkinControlTable;
    // Copies of the live table and parameters, restored before returning so the caller's state is
    // unchanged.
    const SkinParametersRecord parameters = SkinParameters;
    FillDefaultSkinControls();
    ReadSkinParameters(IniFile::FromBytes(QByteArray()));
    FillDefaultSkinControls();
    // Starts from an empty ini so the bytes hold only what WriteSkinParameters writes from the
    // freshly filled state.
    IniFile ini = IniFile::FromBytes(QByteArray());
    WriteSkinParameters(ini);
    SkinControlTable = table;
    SkinParameters = parameters;
    return ini.ToBytes();
}

// m_saved holds the registry as it was; the destructor puts it back.
FixtureBuiltInSkin::FixtureBuiltInSkin() : m_saved(BuiltInResources())
{
    std::vector<BuiltInResourceEntry> entries;
    entries.push_back({"morvexskin", "INI", DefaultSkinIniBytes()});
    entries.push_back({"readme", "TXT", "Fixture built-in skin\n"});
    for (const SkinPictureInfo& info : SkinPictures) {
        // Slider masks get no picture, in the built-in skin or the folder skin.
        if (info.sliderMask)
            continue;
        QImage image(info.builtInWidth, info.builtInHeight, QImage::Format_RGB32);
        image.fill(BuiltInPictureColour());
        entries.push_back({info.baseName, "BMP", BmpBytes(image)});
    }
    // #9FB642 reads as 0x42B69F through SkinTextColour.
    entries.push_back({"Deck_Text", "INI", "[Text]\nNormal=#9FB642\nFont=Arial\nFontHeight=11\n"});
    entries.push_back(
        {"Playlist_Text", "INI", "[Text]\nNormal=#9FB642\nCurrent=#AFAFAF\nNormalBG=#181818\nSelectedBG=#323232\n"});
    entries.push_back({"DB_Text", "INI", "[Text]\nNormal=#9FB642\nHeaders=#424242\n"});
    ReplaceBuiltInResources(std::move(entries));
}

FixtureBuiltInSkin::~FixtureBuiltInSkin()
{
    ReplaceBuiltInResources(std::move(m_saved));
}

std::vector<std::pair<QString, QByteArray>> FixtureSkinContents(const FixtureSkinFiles& files)
{
    std::vector<std::pair<QString, QByteArray>> contents;
    if (files.withSkinIni) {
        IniFile ini = IniFile::FromBytes(DefaultSkinIniBytes());
        for (auto it = files.controlLines.begin(); it != files.controlLines.end(); ++it) {
            // An empty value removes the key from the built-in layout rather than writing an empty
            // line.
            if (it.value().isEmpty())
                ini.DeleteKey(SkinControlsSection, it.key());
            else
                ini.WriteString(SkinControlsSection, it.key(), it.value());
        }
        contents.push_back({"morvexskin.ini", ini.ToBytes()});
    }
    // Text inis come after the skin ini. A "morvexskin.ini" key here would add a second entry, and
    // the folder writer's later write would win.
    for (auto it = files.textInis.begin(); it != files.textInis.end(); ++it)
        contents.push_back({it.key(), it.value()});
    contents.push_back({"readme.txt", "A fixture folder skin\nsecond line\n"});
    for (const SkinPictureInfo& info : SkinPictures)
        if (!info.sliderMask)
            contents.push_back({QString::fromLatin1(info.baseName) + ".bmp", BmpBytes(FolderPicture(info.picture))});
    return contents;
}

QString WriteFixtureSkinFolder(const QString& folder, const FixtureSkinFiles& files)
{
    QDir().mkpath(folder);
    for (const auto& [name, bytes] : FixtureSkinContents(files))
        WriteFileAtomically(QDir(folder).filePath(name), bytes);
    // The path is returned even when withSkinIni is false and no such file was written.
    return QDir(folder).filePath("morvexskin.ini");
}

LiveFixtureSkin::LiveFixtureSkin()
{
    // The parameters get their reader defaults and the table is filled before the window and panel
    // sets are built from it.
    ReadSkinParameters(IniFile::FromBytes(QByteArray()));
    FillDefaultSkinControls();
    BuildFormControlSets();
    BuildPanelControlSets();
    for (const SkinPictureInfo& info : SkinPictures)
        if (!info.sliderMask)
            SkinBitmap(info.picture) = FolderPicture(info.picture);
    // Runs only after SkinBitmaps holds the pictures, including the ramp columns FolderPicture
    // draws into Equalizer_FFTVisuals.
    BuildEffectColourRamps();
    SkinLoaded = true;
}

LiveFixtureSkin::~LiveFixtureSkin()
{
    // SkinLoaded is cleared before the bitmaps are freed. The table and parameters are
    // value-initialised, not refilled with defaults.
    SkinLoaded = false;
    FreeSkinBitmaps();
    SkinParameters = {};
    SkinControlTable = {};
}

} // namespace morvex::test
