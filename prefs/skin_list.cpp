// The "Skins" page's list; see skin_list.h.
#include "prefs/skin_list.h"

#include "core/file_deletion.h"
#include "core/folder_listing.h"
#include "core/program_paths.h"
#include "plugins/archive_helpers.h"
#include "plugins/input_plugin_host.h"
#include "skin/skin_loader.h"

#include <QDir>
#include <QFileInfo>

namespace morvex {

namespace {

const QString NoComment = QStringLiteral("No comment found.");
const QString ReadmeName = QStringLiteral("readme.txt");

} // namespace

QStringList FindSkinPaths()
{
    // The built-in skin is entered by name, not path, so index 0 always means it and every found
    // path starts at index 1.
    QStringList paths{DefaultSkinName};
    const QString program = ProgramFolder();
    // Each mask is scanned on its own and each scan appends its finds to paths, in the order of
    // the masks.
    for (const char* mask : {"*.vxs", "*.VXS", "morvexskin.ini"})
        ScanFolderRecursive(program + QStringLiteral("skins"), QString::fromLatin1(mask), paths);
    BuildInputPluginFileTypeList();
    for (const QString& entry : InputPluginFileTypeList) {
        const qsizetype slash = entry.lastIndexOf(u'/');
        const QString folder = program + entry.left(slash);
        const QString mask = entry.mid(slash + 1);
        ScanFolderRecursive(folder, mask.toLower(), paths);
        ScanFolderRecursive(folder, mask.toUpper(), paths);
    }
    // The plug-in type list is built just for this scan and freed right after it.
    FreeInputPluginFileTypeList();
    return paths;
}

QString SkinListItemText(const QStringList& Paths, int Index)
{
    // value() yields an empty string for an index outside the list instead of failing.
    return Index == 0 ? DefaultSkinName : SkinPathToRelative(Paths.value(Index));
}

int StoredSkinIndex(const QStringList& Paths, const QString& Stored)
{
    const QString wanted = ProgramFolder() + Stored;
    // The search starts at 1, so the built-in entry is reached only as the fallback.
    for (int i = 1; i < Paths.size(); ++i)
        if (Paths[i].compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

std::optional<QString> SkinTypeText(SkinType Type)
{
    switch (Type) {
    case VelmoraAudioPlayerSkinType: return QStringLiteral("MORVEX Skin");
    case VelmoraAudioPlayerCompressedSkinType: return QStringLiteral("MORVEX Compressed Skin");
    // A plug-in's skin gives no text, so the caller leaves the label as it was.
    case AddonPluginSkinType: return std::nullopt;
    case UnknownSkinType: break;
    }
    // UnknownSkinType, and any value outside the listed cases, ends here.
    return QStringLiteral("Unknown Skin Type");
}

QStringList SkinCommentLines(const QString& Path)
{
    // Any exception from reading or unpacking yields the single no-comment line.
    try {
        QStringList lines;
        if (Path == DefaultSkinName) {
            // For the built-in skin the lines are returned whatever the load reports, so its
            // comments may be empty rather than the no-comment line.
            LoadSkinTextFile(lines, QString(), ReadmeName, false);
            return lines;
        }
        if (GetSkinType(Path) == VelmoraAudioPlayerSkinType) {
            if (!LoadSkinTextFile(lines, QFileInfo(Path).path(), ReadmeName, true))
                return {NoComment};
            return lines;
        }
        // An archive: its readme is unpacked beside the compressed skins, read, and removed
        // with everything else lying in that folder.
        const QString folder = SkinUnpackFolder();
        QDir().mkpath(folder);
        ExtractFromArchive(Path, ReadmeName, folder);
        const bool found = LoadSkinTextFile(lines, folder, ReadmeName, true);
        // The folder is emptied before the result is used, so nothing unpacked stays behind
        // whether or not the readme was there.
        DeleteFolderFiles(folder);
        return found ? lines : QStringList{NoComment};
    } catch (...) {
        return {NoComment};
    }
}

} // namespace morvex
