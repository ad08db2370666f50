// Access to the embedded files of the built-in skin.
#include "skin/default_skin_files.h"

#include "skin/decoded_skin_pictures.h"
#include "skin/skin_pictures.h"

#include <QResource>
#include <QtEndian>
#include <algorithm>

// The generated resource bundle (tools/skin_generator) is a static library: naming its
// initialiser here links it into every program that has the skin module, and registers it.
static void InitialiseEmbeddedSkin()
{
    Q_INIT_RESOURCE(morvex_default_skin);
}

namespace morvex {

const std::vector<DefaultSkinResource>& DefaultSkinResources()
{
    static const std::vector<DefaultSkinResource> resources = [] {
        std::vector<DefaultSkinResource> list{{QStringLiteral("morvexskin"), QStringLiteral("INI")},
                                              {QStringLiteral("readme"), QStringLiteral("TXT")}};
        // Each window's text ini goes before its pictures.
        const std::pair<const char*, const char*> textInis[] = {
            {"Deck_", "Deck_Text"}, {"Playlist_", "Playlist_Text"}, {"DB_", "DB_Text"}};
        for (const SkinPictureInfo& info : SkinPictures) {
            if (info.sliderMask)
                continue;
            const QString name = QLatin1String(info.baseName);
            for (const auto& [prefix, ini] : textInis) {
                const QString iniName = QLatin1String(ini);
                const bool listed = std::any_of(list.begin(), list.end(),
                                                [&](const DefaultSkinResource& r) { return r.name == iniName; });
                if (name.startsWith(QLatin1String(prefix)) && !listed)
                    list.push_back({iniName, QStringLiteral("INI")});
            }
            list.push_back({name, QStringLiteral("BMP")});
        }
        return list;
    }();
    return resources;
}

QByteArray EmbeddedDefaultSkinFile(const QString& name)
{
    static const bool initialised = (InitialiseEmbeddedSkin(), true);
    (void)initialised;
    const QResource resource(QStringLiteral(":/morvex/default_skin/") + name);
    if (!resource.isValid())
        return {};
    // Stored uncompressed, the bytes are the program's own read-only data: no copy is made.
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size()));
    return resource.uncompressedData();
}

QImage DecodedDefaultSkinPicture(const QString& name, const QByteArray& registered)
{
    // The header's dots per metre sit at bytes 38 and 42 of the file.
    constexpr qsizetype headerBytes = 54;
    if (registered.size() < headerBytes || registered.constData() != EmbeddedDefaultSkinFile(name).constData())
        return {};
    for (int i = 0; i < DecodedDefaultSkinPictureCount; ++i) {
        const DecodedSkinPicture& p = DecodedDefaultSkinPictures[i];
        if (name != QLatin1String(p.name))
            continue;
        QImage picture(reinterpret_cast<const uchar*>(p.pixels), p.width, p.height, qsizetype(p.width) * 4,
                       QImage::Format_RGB32);
        const auto* header = reinterpret_cast<const uchar*>(registered.constData());
        picture.setDotsPerMeterX(qFromLittleEndian<qint32>(header + 38));
        picture.setDotsPerMeterY(qFromLittleEndian<qint32>(header + 42));
        return picture;
    }
    return {};
}

} // namespace morvex
