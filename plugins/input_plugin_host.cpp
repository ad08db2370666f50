// The input plug-in host; see input_plugin_host.h.
#include "plugins/input_plugin_host.h"

#include "core/program_paths.h"
#include "core/text_utils.h"

#include <QDir>
#include <QFileInfo>

namespace morvex {

// Count is the number of loaded records at the front of Entries. Entries may hold more slots than
// Count, because LoadAllInputPlugins grows the vector but never shrinks it.
MORVEX_input_PLUGIN_DLL_Table InputPluginTable;
QStringList InputPluginFileTypeList;

namespace {

using Record = tMORVEX_input_PLUGIN_API_LOADED_DLL_Structure;

// A null text from a plug-in becomes an empty string, so an unset Extension or Name simply never
// matches a non-empty wanted value.
QString PluginString(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// The structure of a loaded record, or null.
Tvxinput_plugin_structure* LoadedPlugin(const Record* Host)
{
    // Loaded is set only as the last step of a successful LoadInputPlugin, so a record that is
    // still loading or has failed gives null here, and every wrapper refuses it.
    return Host && Host->Loaded ? Host->Plugin : nullptr;
}

// The format records of a plug-in (none without information), read inside the caller's guard.
template <typename F>
void ForEachFormat(const Tvxinput_plugin_structure* plugin, F&& visit)
{
    const Tvxinput_plugin_INFO* info = plugin->Info;
    if (!info || !info->Formats)
        return;
    // FormatCount comes from the plug-in, but LoadInputPlugin has already capped it at
    // kMaximumFormatCount for any record that got this far. A visit that returns true ends the
    // walk at that format.
    for (uint32_t i = 0; i < info->FormatCount; ++i)
        if (visit(info->Formats[i]))
            return;
}

// No plug-in reads thousands of formats: a count beyond this is a broken record, and walking
// it would run far past the plug-in's array (and end the player at every start).
constexpr uint32_t kMaximumFormatCount = 4096;

bool FormatCountIsPlausible(const Tvxinput_plugin_structure* plugin)
{
    // A plug-in without information passes. A fault while reading Info counts as implausible.
    return GuardedPluginCall<bool>(false,
                                   [&] { return !plugin->Info || plugin->Info->FormatCount <= kMaximumFormatCount; });
}

} // namespace

QString InputPluginFolder()
{
    return ProgramFolder() + QStringLiteral("inputplugins/");
}

bool LoadInputPlugin(pMORVEX_input_PLUGIN_API_LOADED_DLL_Structure& Host, const QString& FileName, uintptr_t HostWindow)
{
    // The old record is freed first, so its library closes before the new one opens into the same
    // pointer.
    UnloadInputPlugin(Host);
    Host = std::make_unique<Record>();
    if (!OpenPluginIntoRecord(*Host, FileName, InputPluginFolder(), vxinput_EntryPointName, HostWindow)
        || !FormatCountIsPlausible(Host->Plugin)) {
        Host.reset();
        return false;
    }
    // Loaded is set only once the format count has also been checked.
    Host->Loaded = true;
    return true;
}

void UnloadInputPlugin(pMORVEX_input_PLUGIN_API_LOADED_DLL_Structure& Host)
{
    Host.reset(); // the record's library handle closes the library
}

int32_t StartInputPluginSession(const Record* Host)
{
    Tvxinput_plugin_structure* plugin = LoadedPlugin(Host);
    if (!plugin || !plugin->StartSession)
        return vxinput_NotSupported;
    // A missing procedure and a throwing one give the same result, vxinput_NotSupported.
    return GuardedPluginCall<int32_t>(vxinput_NotSupported, [&] { return plugin->StartSession(); });
}

int32_t OpenWithInputPlugin(const Record* Host, const QString& FileName)
{
    Tvxinput_plugin_structure* plugin = LoadedPlugin(Host);
    if (!plugin || !plugin->Open)
        return vxinput_NotSupported;
    // The bytes are converted outside the guard, and the array lives until the call returns, so
    // the pointer handed to the plug-in stays valid throughout.
    const QByteArray name = PluginText(FileName);
    return GuardedPluginCall<int32_t>(vxinput_NotSupported, [&] { return plugin->Open(name.constData()); });
}

int32_t SaveWithInputPlugin(const Record* Host, const QString& FileName, const QString& Folder)
{
    Tvxinput_plugin_structure* plugin = LoadedPlugin(Host);
    if (!plugin || !plugin->Save)
        return vxinput_NotSupported;
    const QByteArray name = PluginText(FileName);
    const QByteArray folder = PluginText(Folder);
    return GuardedPluginCall<int32_t>(vxinput_NotSupported,
                                      [&] { return plugin->Save(name.constData(), folder.constData()); });
}

void EndInputPluginSession(const Record* Host)
{
    Tvxinput_plugin_structure* plugin = LoadedPlugin(Host);
    if (plugin && plugin->EndSession)
        GuardedPluginCall([&] { plugin->EndSession(); });
}

uint32_t InputPluginKind(const Record* Host)
{
    const Tvxinput_plugin_structure* plugin = LoadedPlugin(Host);
    return plugin && plugin->Info ? plugin->Info->PluginType : uint32_t(vxinput_NotSupported);
}

void* InputPluginData(const Record* Host)
{
    const Tvxinput_plugin_structure* plugin = LoadedPlugin(Host);
    return plugin ? plugin->Data : nullptr;
}

InputPluginSession::InputPluginSession(const Record* Host) : m_host(Host)
{
    // The start result is ignored. The destructor calls EndSession even when StartSession was
    // missing or failed.
    StartInputPluginSession(m_host);
}

InputPluginSession::~InputPluginSession()
{
    EndInputPluginSession(m_host);
}

int32_t FindInputPluginByExtension(const QString& Extension)
{
    // The outer guard turns any fault into -1. The inner guard per plug-in means a plug-in whose
    // records fault is skipped, and the search goes on. For example, ".zip" matches a format
    // ".Zip" because both sides are upper-cased to ".ZIP".
    return GuardedPluginCall<int32_t>(-1, [&] {
        const QString wanted = Extension.toUpper();
        for (int32_t i = 0; i < InputPluginTable.Count; ++i) {
            const Record* entry = InputPluginTable.Entry(i);
            if (!entry || !entry->Plugin)
                continue;
            bool found = false;
            GuardedPluginCall([&] {
                ForEachFormat(entry->Plugin, [&](const Tvxinput_plugin_Format_Record& format) {
                    found = PluginString(format.Extension).toUpper() == wanted;
                    return found;
                });
            });
            if (found)
                return i;
        }
        return -1;
    });
}

int32_t FindInputPluginForFile(const QString& FileName, bool ByExtension)
{
    return GuardedPluginCall<int32_t>(-1, [&] {
        // For "/x/skins/ZIPPER/Blue.zip", wanted is the upper-cased extension when ByExtension is
        // true, and "BLUE.ZIP" when it is false. A plug-in named "Zipper" matches only because the
        // path contains "/ZIPPER".
        const QString wanted = (ByExtension ? ExtractFileExt(FileName) : QFileInfo(FileName).fileName()).toUpper();
        const QString path = FileName.toUpper();
        for (int32_t i = 0; i < InputPluginTable.Count; ++i) {
            const Record* entry = InputPluginTable.Entry(i);
            if (!entry || !entry->Plugin || !entry->Plugin->Info
                || entry->Plugin->Info->PluginType != vxinput_KindSkinArchive)
                continue;
            bool found = false;
            GuardedPluginCall([&] {
                const QString folder = u'/' + PluginString(entry->Plugin->Info->Name).toUpper();
                ForEachFormat(entry->Plugin, [&](const Tvxinput_plugin_Format_Record& format) {
                    found = PluginString(format.Extension).toUpper() == wanted && path.contains(folder);
                    return found;
                });
            });
            if (found)
                return i;
        }
        return -1;
    });
}

const Record* InputPluginOfKind(const QString& Extension, uint32_t Kind)
{
    const Record* entry = InputPluginTable.Entry(FindInputPluginByExtension(Extension));
    return InputPluginKind(entry) == Kind ? entry : nullptr;
}

bool IsInsideUnpackFolder(const QString& Folder)
{
    // canonicalPath is empty for a folder that does not exist, so a missing root or target fails.
    // Comparing against root + "/" keeps a sibling such as "tempunzipped2" from counting as
    // inside.
    const QString root = QDir(ProgramFolder() + QStringLiteral("tempunzipped")).canonicalPath();
    const QString folder = QDir(Folder).canonicalPath();
    return !root.isEmpty() && !folder.isEmpty() && (folder == root || folder.startsWith(root + u'/'));
}

bool ExtractWithInputPlugin(const QString& FileName, const QString& Folder)
{
    // A format equal to the whole file name is preferred; the extension is tried only when no such
    // plug-in exists.
    int32_t index = FindInputPluginForFile(FileName, false);
    if (index < 0)
        index = FindInputPluginForFile(FileName, true);
    const Record* entry = InputPluginTable.Entry(index);
    if (InputPluginKind(entry) != vxinput_KindSkinArchive || !IsInsideUnpackFolder(Folder))
        return false;
    InputPluginSession session(entry);
    // Only an Open result of 0 counts as success. Save's result is not checked, so true means the
    // archive opened, not that its files were written.
    if (session.Open(FileName) != 0)
        return false;
    QString target = Folder;
    if (!target.endsWith(u'/'))
        target += u'/';
    // The session ends when it leaves scope, after Save, on every path out of this function.
    session.Save(target + QFileInfo(FileName).fileName(), Folder);
    return true;
}

void BuildInputPluginFileTypeList()
{
    // The list is rebuilt from empty each time, so calling this twice does not duplicate the
    // masks.
    InputPluginFileTypeList.clear();
    for (int32_t i = 0; i < InputPluginTable.Count; ++i) {
        const Record* entry = InputPluginTable.Entry(i);
        if (!entry || !entry->Plugin || !entry->Plugin->Info
            || entry->Plugin->Info->PluginType != vxinput_KindSkinArchive)
            continue;
        GuardedPluginCall([&] {
            const QString name = PluginString(entry->Plugin->Info->Name);
            if (name.isEmpty())
                return;
            ForEachFormat(entry->Plugin, [&](const Tvxinput_plugin_Format_Record& format) {
                const QString extension = PluginString(format.Extension);
                InputPluginFileTypeList.append(name + u'/'
                                               + (extension.startsWith(u'.') ? u'*' + extension : extension));
                return false;
            });
        });
    }
}

void FreeInputPluginFileTypeList()
{
    InputPluginFileTypeList.clear();
}

void LoadAllInputPlugins(const QStringList& FileNames, uintptr_t HostWindow)
{
    // The slot at Count is reused for each file, and LoadInputPlugin first frees any record it
    // held. A failed load leaves that slot null for the next file, so the loaded records stay
    // contiguous. For example, files a, b, c where b fails end with a at 0, c at 1 and Count 2.
    InputPluginTable.Count = 0;
    for (const QString& fileName : FileNames) {
        const size_t at = size_t(InputPluginTable.Count);
        if (InputPluginTable.Entries.size() <= at)
            InputPluginTable.Entries.resize(at + 1);
        if (GuardedPluginCall<bool>(
                false, [&] { return LoadInputPlugin(InputPluginTable.Entries[at], fileName, HostWindow); }))
            ++InputPluginTable.Count;
        else
            UnloadInputPlugin(InputPluginTable.Entries[at]);
    }
}

void UnloadAllInputPlugins()
{
    while (InputPluginTable.Count > 0) {
        // Count is lowered before the unload, so at each step it covers only the records still
        // loaded.
        --InputPluginTable.Count;
        UnloadInputPlugin(InputPluginTable.Entries[size_t(InputPluginTable.Count)]);
    }
}

bool ReadInputPluginFormats(const QString& FileName, uintptr_t HostWindow, InputPluginScanInfo& Info)
{
    // The temporary record never enters InputPluginTable. Formats are appended to whatever Info
    // already holds.
    pMORVEX_input_PLUGIN_API_LOADED_DLL_Structure host;
    if (!LoadInputPlugin(host, FileName, HostWindow))
        return false;
    const bool read = GuardedPluginCall<bool>(false, [&] {
        const Tvxinput_plugin_INFO* info = host->Plugin->Info;
        if (!info)
            return false;
        Info.Version = info->Version;
        Info.PluginType = info->PluginType;
        ForEachFormat(host->Plugin, [&](const Tvxinput_plugin_Format_Record& format) {
            Info.Formats.push_back({PluginString(format.Extension), PluginString(format.Description)});
            return false;
        });
        return true;
    });
    // The plug-in is unloaded whether or not reading succeeded. After a fault mid-walk, Info may
    // keep the fields and formats copied so far.
    UnloadInputPlugin(host);
    return read;
}

} // namespace morvex
