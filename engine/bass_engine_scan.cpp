// The supported file-type table as the plug-in scan builds it:
//   1. the CD row and the formats the audio library plays itself;
//   2. each add-on's formats that are not in the table yet (each add-on loaded only to read them);
//   3. the tracker module rows, appended whatever came before;
//   4. the player's own playlist format;
//   5. each stream, playlist or archive input plug-in's formats not in the table yet.
// A fault ends the scan with the rows made so far. Every library the scan loaded stays mapped
// until the engine's start has loaded its own (ReleaseScannedLibraries): the engine loads the
// same files a moment later, and a second mapping and relocation of each cost the start more
// than reading their formats did.
#include "core/call_hook.h"
#include "engine/bass_engine.h"
#include "engine/bass_engine_scan.h"
#include "engine/engine_input_plugins.h"
#include "engine/supported_file_types.h"

#include "core/program_paths.h"
#include "platform/bass/bass.h"
#include "platform/system_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <vector>

namespace morvex {

namespace {

std::vector<SystemLibrary>& ScannedLibraries()
{
    static std::vector<SystemLibrary> libraries;
    return libraries;
}

// One more hold on a library the scan has loaded (none when it is not loaded).
void HoldLoadedLibrary(const QString& path)
{
    if (void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD))
        ScannedLibraries().emplace_back(handle);
}

QStringList ListFiles(const QString& folder, const QString& pattern)
{
    QDir dir(folder);
    dir.setNameFilters({pattern});
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
    dir.setSorting(QDir::Unsorted);
    return dir.entryList();
}

void AddAddOnRows(const QString& fileName)
{
    HPLUGIN plugin = 0;
    try {
        plugin = BASS_PluginLoad(QFile::encodeName(fileName).constData(), 0);
    } catch (...) {
        if (plugin != 0)
            BASS_PluginFree(plugin);
        return;
    }
    if (plugin == 0)
        return;
    HoldLoadedLibrary(ProgramFolder() + fileName);
    const BASS_PLUGININFO* info = BASS_PluginGetInfo(plugin);
    if (info != nullptr) {
        const QString version = VersionNumberText(info->version);
        for (uint32_t f = 0; f < info->formatc && info->formats != nullptr; ++f) {
            const BASS_PLUGINFORM& format = info->formats[f];
            const QString name = QString::fromUtf8(format.name ? format.name : "");
            const QStringList entries = QString::fromUtf8(format.exts ? format.exts : "").split(QLatin1Char(';'));
            for (const QString& entry : entries) {
                const QString description = name + QStringLiteral(" (") + entry + QStringLiteral(")");
                const QString extension = entry.mid(1); // the leading asterisk goes
                if (!extension.isEmpty() && !IsSupportedExtension(extension))
                    AddSupportedFileType(extension, MORVEX_AUDIOVIDEO_API_mtStream, fileName, version, description);
            }
        }
    }
    BASS_PluginFree(plugin);
}

void AddInputPluginRows(const QString& path)
{
    // Loaded here as the input plug-in host loads it, so that the host's loading and closing
    // while it reads the formats leave it mapped for the engine.
    if (void* handle = OpenLibraryFile(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL))
        ScannedLibraries().emplace_back(handle);
    InputPluginScanInfo info;
    if (!CallHook(EngineInputPlugins().readFormats, path, info))
        return;
    MORVEX_AUDIOVIDEO_API_MediaFileType type;
    switch (info.PluginType) {
    case 0: type = MORVEX_AUDIOVIDEO_API_mtvxInputStream; break;
    case 1: type = MORVEX_AUDIOVIDEO_API_mtvxInputPLAYLIST; break;
    case 2: type = MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES; break;
    default: return; // image and skin-archive readers add no rows
    }
    const QString library = QFileInfo(path).fileName();
    const QString version = QString::number(info.Version);
    for (const InputPluginFormatInfo& format : info.Formats) {
        if (format.Extension.isEmpty() || IsSupportedExtension(format.Extension))
            continue;
        AddSupportedFileType(format.Extension, type, library, version,
                             format.Description + QStringLiteral(" (*") + format.Extension + QStringLiteral(")"));
    }
}

} // namespace

void ReleaseScannedLibraries()
{
    ScannedLibraries().clear();
}

QStringList ListAddOnFiles()
{
    QStringList files;
    for (const QString& name : ListFiles(ProgramFolder(), QStringLiteral("libbass*.so"))) {
        if (name.compare(QStringLiteral("libbasscd.so"), Qt::CaseInsensitive) == 0
            || name.compare(QStringLiteral("libbass.so"), Qt::CaseInsensitive) == 0)
            continue;
        files << name;
    }
    return files;
}

QStringList ListInputPluginFiles()
{
    const QString folder = ProgramFolder() + QStringLiteral("inputplugins/");
    QStringList paths;
    for (const QString& name : ListFiles(folder, QStringLiteral("libvxinput_*.so")))
        paths << folder + name;
    return paths;
}

void BASSAPI_ScanPlugins()
{
    try {
        RegisterBuiltInStreamTypes();
        for (const QString& fileName : ListAddOnFiles())
            AddAddOnRows(fileName);
        RegisterModuleTypes();
        AddSupportedFileType(QStringLiteral(".vxl"), MORVEX_AUDIOVIDEO_API_mtvxInputPLAYLIST,
                             QStringLiteral("Built-in plugin "), QStringLiteral(" "),
                             QStringLiteral("Velmora Audio Player PlayList (*.vxl)"));
        for (const QString& path : ListInputPluginFiles())
            AddInputPluginRows(path);
    } catch (...) {
        // the rows made so far stay
    }
}

} // namespace morvex
