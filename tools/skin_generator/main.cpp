// Build-time program that draws the built-in skin.
//
//   morvex_skin_generator <skin folder> <preview folder>
//
// writes the 31 pictures (24-bit BMP) and the five text files of the built-in skin into the skin
// folder under their resource names, the pictures once more already decoded as a C++ source
// (default_skin_pixels.cpp), and one composed picture per window into the preview folder for
// review. The output depends on nothing but the sources: no fonts, no clock.
#include "tools/skin_generator/artwork.h"
#include "tools/skin_generator/decoded_pictures_source.h"
#include "tools/skin_generator/preview.h"
#include "tools/skin_generator/skin_text_files.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace morvex;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <skin folder> <preview folder>\n", argv[0]);
        return 2;
    }
    const QString skinDir = QString::fromLocal8Bit(argv[1]);
    const QString previewDir = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(skinDir) || !QDir().mkpath(previewDir)) {
        std::fprintf(stderr, "cannot create the output folders\n");
        return 1;
    }

    skinart::Artwork art;
    skinart::PaintAll(art);

    bool ok = true;
    std::vector<std::pair<QString, QImage>> decoded;
    for (const SkinPictureInfo& info : SkinPictures) {
        if (info.sliderMask)
            continue;
        const QImage image = art[info.picture].Image().convertToFormat(QImage::Format_RGB888);
        const QString path = skinDir + QLatin1Char('/') + QLatin1String(info.baseName) + QStringLiteral(".bmp");
        if (!image.save(path, "BMP")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ok = false;
        }
        decoded.emplace_back(QLatin1String(info.baseName), image);
    }
    ok &= WriteBytes(skinDir + QStringLiteral("/default_skin_pixels.cpp"), skinart::DecodedPicturesSource(decoded));
    ok &= WriteBytes(skinDir + QStringLiteral("/morvexskin.ini"), skinart::BuiltInSkinIni());
    ok &= WriteBytes(skinDir + QStringLiteral("/Deck_Text.ini"), skinart::DeckTextIni());
    ok &= WriteBytes(skinDir + QStringLiteral("/Playlist_Text.ini"), skinart::PlaylistTextIni());
    ok &= WriteBytes(skinDir + QStringLiteral("/DB_Text.ini"), skinart::DatabaseTextIni());
    ok &= WriteBytes(skinDir + QStringLiteral("/readme.txt"), skinart::ReadmeText());
    ok &= skinart::WritePreviews(art, previewDir);
    // Last, so that a failed run leaves no resource list behind for the build to embed.
    if (ok)
        ok &= WriteBytes(skinDir + QStringLiteral("/default_skin.qrc"), skinart::ResourceList());
    return ok ? 0 : 1;
}
