// Skin bundles; see fuzz_skin_bundle.h.
#include "fuzz/fuzz_skin_bundle.h"

#include "skin/default_skin_files.h"

#include <QFile>
#include <algorithm>

namespace morvex::fuzz {

const std::vector<QString>& SkinBundleFileNames()
{
    // The list is built once on first use, in resource order. A resource with type BMP becomes its
    // name plus .bmp, and a bundle's index byte selects from this list.
    static const std::vector<QString> names = [] {
        std::vector<QString> list;
        for (const DefaultSkinResource& r : DefaultSkinResources())
            list.push_back(r.name + u'.' + r.type.toLower());
        return list;
    }();
    return names;
}

void WriteSkinBundle(const QString& folder, const QByteArray& bundle)
{
    const auto& names = SkinBundleFileNames();
    qsizetype at = 0;
    // Each record is an index byte, a 16-bit little-endian length and then the body. The loop
    // stops when fewer than three header bytes remain. For example, 02 05 00 followed by five
    // bytes writes those bytes to the third name.
    while (at + 3 <= bundle.size()) {
        // The modulo maps every byte to some name, so no index is rejected.
        const auto index = static_cast<uint8_t>(bundle[at]) % names.size();
        const qsizetype length = static_cast<uint8_t>(bundle[at + 1]) | (static_cast<uint8_t>(bundle[at + 2]) << 8);
        at += 3;
        // A length past the end is cut to the bytes that are left. A later record naming the same
        // file truncates and replaces it.
        const qsizetype take = std::min(length, bundle.size() - at);
        QFile file(folder + names[index]);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bundle.constData() + at, take);
        at += take;
    }
}

QByteArray MakeSkinBundle(const std::vector<std::pair<QString, QByteArray>>& files)
{
    const auto& names = SkinBundleFileNames();
    QByteArray bundle;
    for (const auto& file : files) {
        const QString& name = file.first;
        const QByteArray& bytes = file.second;
        const auto found = std::find_if(names.begin(), names.end(),
                                        [&](const QString& n) { return n.compare(name, Qt::CaseInsensitive) == 0; });
        // Unknown names are skipped, matched without regard to case. Bodies above 0xFFFF, which
        // the two length bytes cannot hold, are skipped too.
        if (found == names.end() || bytes.size() > 0xFFFF)
            continue;
        bundle.append(static_cast<char>(found - names.begin()));
        // The low byte comes first, as WriteSkinBundle reads it.
        bundle.append(static_cast<char>(bytes.size() & 0xFF));
        bundle.append(static_cast<char>(bytes.size() >> 8));
        bundle.append(bytes);
    }
    return bundle;
}

} // namespace morvex::fuzz
