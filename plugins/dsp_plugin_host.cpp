// The DSP plug-in host; see dsp_plugin_host.h.
#include "plugins/dsp_plugin_host.h"

#include "core/ui_service.h"

namespace morvex {

namespace {

using Record = tMORVEX_dsp_PLUGIN_API_LOADED_DLL_Structure;

// The structure of a Loaded record, or null.
Tvxdsp_plugin_structure* LoadedPlugin(const Record* Host)
{
    return Host && Host->Loaded ? Host->Plugin : nullptr;
}

// Calls one procedure of a Loaded plug-in when the slot holds one.
template <typename Slot, typename... Args>
void CallLoaded(const Record* Host, Slot Tvxdsp_plugin_structure::*slot, Args... args) noexcept
{
    Tvxdsp_plugin_structure* plugin = LoadedPlugin(Host);
    if (!plugin)
        return;
    const Slot procedure = plugin->*slot;
    if (procedure)
        GuardedPluginCall([&] { procedure(args...); });
}

} // namespace

void InitDSPPlugin(Record* Host, const QString& Folder)
{
    if (!Host || Host->Loaded || !Host->Plugin || !Host->Plugin->Init)
        return;
    const QByteArray folder = PluginText(Folder);
    const Tvxdsp_InitProc init = Host->Plugin->Init;
    Host->Loaded = GuardedPluginCall<int32_t>(0xFFFF, [&] { return init(folder.constData()); }) == 0;
}

void ConfigureDSPPlugin(const Record* Host)
{
    CallLoaded(Host, &Tvxdsp_plugin_structure::Configure);
}

void ProcessDSPPlugin(const Record* Host, void* Buffer, uint32_t Length, uint32_t SampleRate, uint32_t Channels,
                      uint32_t BytesPerSample) noexcept
{
    CallLoaded(Host, &Tvxdsp_plugin_structure::Process, Buffer, Length, SampleRate, Channels, BytesPerSample);
}

void AttachDSPPluginChannel(const Record* Host, uint32_t Channel)
{
    CallLoaded(Host, &Tvxdsp_plugin_structure::ChannelAttached, Channel);
}

void DetachDSPPluginChannel(const Record* Host, uint32_t Channel)
{
    CallLoaded(Host, &Tvxdsp_plugin_structure::ChannelDetached, Channel);
}

void QuitDSPPlugin(Record* Host)
{
    Tvxdsp_plugin_structure* plugin = LoadedPlugin(Host);
    if (!plugin || !plugin->Quit)
        return;
    Host->Loaded = false;
    const Tvxdsp_NotifyProc quit = plugin->Quit;
    GuardedPluginCall([&] { quit(); });
}

void StopDSPPlugin(const Record* Host)
{
    CallLoaded(Host, &Tvxdsp_plugin_structure::Stop);
}

void StartDSPPlugin(const Record* Host)
{
    CallLoaded(Host, &Tvxdsp_plugin_structure::Start);
}

// Outline:
//   1. unload a record already there; 2. a new, empty record
//   3.-5. open the library (from inside InitFolder), entry point, structure, host window
//   6. Init; when it succeeded, Start
//   7. on any failure: close the library, free the record, tell the user
bool LoadDSPPlugin(pMORVEX_dsp_PLUGIN_API_LOADED_DLL_Structure& Host, const QString& FileName,
                   const QString& InitFolder, uintptr_t HostWindow)
{
    UnloadDSPPlugin(Host);
    Host = std::make_unique<Record>();
    if (OpenPluginIntoRecord(*Host, FileName, InitFolder, vxdsp_EntryPointName, HostWindow)) {
        InitDSPPlugin(Host.get(), InitFolder);
        if (Host->Loaded) {
            StartDSPPlugin(Host.get());
            return true;
        }
    }
    Host.reset();
    ShowMessage(QStringLiteral("Error Loading dsp plugin: ") + FileName);
    return false;
}

void UnloadDSPPlugin(pMORVEX_dsp_PLUGIN_API_LOADED_DLL_Structure& Host)
{
    if (Host && Host->Loaded && Host->LibHandle) {
        StopDSPPlugin(Host.get());
        QuitDSPPlugin(Host.get());
    }
    Host.reset(); // closes the library
}

} // namespace morvex
