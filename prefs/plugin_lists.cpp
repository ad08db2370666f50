// The plug-in pages' lists and texts; see plugin_lists.h.
#include "prefs/plugin_lists.h"

#include "core/folder_listing.h"
#include "core/program_paths.h"
#include "plugins/dsp_plugin_activation.h"
#include "plugins/gen_plugin_host.h"
#include "plugins/include/vxvis_plugin.h"
#include "plugins/input_plugin_host.h"
#include "plugins/plugin_library.h"
#include "plugins/vis_plugin_host.h"
#include "skin/skin_files.h"

#include <QDir>
#include <QFileInfo>

namespace morvex {

namespace {

// Works for any plug-in info struct with Description and Version members.
template <class Info>
PluginInfoTexts InfoTexts(const Info* info)
{
    PluginInfoTexts texts;
    // Both fields are read inside GuardedPluginCall. A null info returns early and leaves the
    // defaults "Info not available" and "0".
    GuardedPluginCall([&] {
        if (!info)
            return;
        // A null Description gives an empty name, not the default text.
        texts.Name = QString::fromUtf8(info->Description ? info->Description : "");
        texts.Version = QString::number(info->Version);
    });
    return texts;
}

QString Cleaned(const QString& Path)
{
    // Paths are made absolute and cleaned before comparing, so "x/../inputplugins/a.so" and the
    // absolute path of the same file compare equal.
    return QDir::cleanPath(QFileInfo(Path).absoluteFilePath());
}

} // namespace

QStringList FindInputPluginPaths()
{
    QStringList paths;
    ScanFolderRecursive(InputPluginFolder(), QStringLiteral("libvxinput_*.so"), paths);
    return paths;
}

PluginInfoTexts InputPluginInfoForFile(const QString& Path)
{
    const QString wanted = Cleaned(Path);
    for (int32_t i = 0; i < InputPluginTable.Count; ++i) {
        const tMORVEX_input_PLUGIN_API_LOADED_DLL_Structure* entry = InputPluginTable.Entry(i);
        // Entries without a loaded plug-in are skipped. The first entry whose file matches gives
        // the texts.
        if (entry && entry->Plugin && Cleaned(entry->FileName) == wanted)
            return InfoTexts(entry->Plugin->Info);
    }
    return {};
}

QStringList FindVisPluginPaths()
{
    QStringList paths;
    const QString folder = ProgramFolder() + QStringLiteral("visplugins");
    ScanFolderRecursive(folder, QStringLiteral("*.svp"), paths);
    // Both spellings of the extension are scanned into the same list.
    ScanFolderRecursive(folder, QStringLiteral("*.SVP"), paths);
    return paths;
}

bool HasVisPluginExtension(const QString& Path)
{
    // suffix() is the part after the last dot, compared without regard to case, so "fx.Svp" also
    // counts.
    return QFileInfo(Path).suffix().compare(QLatin1String("svp"), Qt::CaseInsensitive) == 0;
}

VisPluginInfoTexts QueryVisPluginInfoTexts(const QString& Path)
{
    // A file that does not load leaves the host's texts alone: they must not be the plug-in
    // asked about before.
    VisInfoName.clear();
    // The host's name, version and data flags are reset before the query, so a file that does not
    // load reads as empty, 0 and no data.
    VisInfoVersion = 0;
    VisInfoRequiredData = 0;
    QueryVisPluginInfo(Path);
    VisPluginInfoTexts texts;
    // The format line depends only on the file's extension, not on whether the query worked.
    texts.Format = HasVisPluginExtension(Path) ? QStringLiteral("Sonique Visual Plugin")
                                               : QStringLiteral("Unknown Visual Plugin Type");
    texts.Name = VisInfoName;
    texts.Version = QString::number(VisInfoVersion);
    texts.DataHandled.clear();
    // Each required-data bit adds its own line, so all three lines can appear together.
    if (VisInfoRequiredData & VIS_REQUIRES_WAVEFORM)
        texts.DataHandled << QStringLiteral("- WaveForm Data");
    if (VisInfoRequiredData & VIS_REQUIRES_SPECTRUM)
        texts.DataHandled << QStringLiteral("- Spectrum Data");
    if (VisInfoRequiredData & VIS_REQUIRES_CLEAR)
        texts.DataHandled << QStringLiteral("- Player Vis Proc Data");
    // The last line always concerns button clicks: version 0, as after a failed query, gives "NOT
    // Supported".
    texts.DataHandled << (VisInfoVersion != 0 ? QStringLiteral("- Button Clicks Supported")
                                              : QStringLiteral("- Button Clicks NOT Supported"));
    return texts;
}

QStringList FindDSPPluginPaths()
{
    // The first entry is a "None" path inside the folder, and the file search adds nothing before
    // it; DSPPluginItemText shows it relative like the rest.
    QStringList paths{DSPPluginFolder() + QStringLiteral("None")};
    ScanFolderRecursive(DSPPluginFolder(), QStringLiteral("libvxdsp_*.so"), paths);
    return paths;
}

QString DSPPluginItemText(const QStringList& Paths, int Index)
{
    // value() gives an empty path for an index out of range, rather than failing.
    return PluginPathToRelative(Paths.value(Index), QStringLiteral("dspplugins"));
}

QStringList GenPluginListItems()
{
    QStringList items;
    const QString marker = QStringLiteral("GENPLUGINS");
    for (int32_t i = 0; i < GenPluginTable.Count; ++i) {
        const tMORVEX_gen_PLUGIN_API_LOADED_DLL_Structure* entry = GenPluginTable.Entry(i);
        // A null entry still adds a row, empty, so rows keep matching table indices.
        QString name = entry ? entry->FileName : QString();
        // The marker is found by upper-casing the name; the +1 skips the separator after it.
        // "/x/genplugins/libvxgen_a.so" finds the marker at 3 and keeps mid(14), "libvxgen_a.so".
        const qsizetype at = name.toUpper().indexOf(marker);
        if (at >= 0)
            name = name.mid(at + marker.size() + 1);
        items << name;
    }
    return items;
}

PluginInfoTexts GenPluginInfo(int Index)
{
    const tMORVEX_gen_PLUGIN_API_LOADED_DLL_Structure* entry = GenPluginTable.Entry(Index);
    // A null entry, or one without a plug-in, gives the default "not available" texts.
    return entry && entry->Plugin ? InfoTexts(entry->Plugin->Info) : PluginInfoTexts{};
}

int IndexOfName(const QStringList& List, const QString& Name)
{
    // The first match wins, so a repeated name gives the lower index.
    for (int i = 0; i < List.size(); ++i)
        if (List[i].compare(Name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace morvex
