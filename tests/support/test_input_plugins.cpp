// Loading the test input plug-ins; see test_input_plugins.h.
#include "tests/support/test_input_plugins.h"

#include <QFile>
#include <dlfcn.h>

namespace morvex::test {

QString TestInputPluginPath(const QString& name)
{
    return QStringLiteral(MORVEX_TEST_INPUT_PLUGIN_DIR "/libvxinput_%1.so").arg(name);
}

TestInputPlugins::TestInputPlugins(const QStringList& names)
{
    for (const QString& name : names) {
        void* handle = dlopen(QFile::encodeName(TestInputPluginPath(name)).constData(), RTLD_NOW | RTLD_LOCAL);
        auto entry = handle ? reinterpret_cast<Tvxinput_Plugin_InterfaceProc>(dlsym(handle, vxinput_EntryPointName))
                            : nullptr;
        Tvxinput_plugin_structure* plugin = entry ? entry() : nullptr;
        if (!plugin) {
            if (handle)
                dlclose(handle);
            m_loaded = false;
            continue;
        }
        plugin->LibInstance = handle;
        m_plugins.push_back({name, handle, plugin});
    }
    std::vector<Tvxinput_plugin_structure*> order;
    for (const Loaded& p : m_plugins)
        order.push_back(p.plugin);
    m_previous = SetInputPluginLookup([order](const QString& extension) -> Tvxinput_plugin_structure* {
        for (Tvxinput_plugin_structure* plugin : order) {
            const Tvxinput_plugin_INFO* info = plugin->Info;
            for (uint32_t i = 0; info && i < info->FormatCount; ++i)
                if (extension.compare(QString::fromUtf8(info->Formats[i].Extension), Qt::CaseInsensitive) == 0)
                    return plugin;
        }
        return nullptr;
    });
}

TestInputPlugins::~TestInputPlugins()
{
    SetInputPluginLookup(std::move(m_previous));
    for (auto it = m_plugins.rbegin(); it != m_plugins.rend(); ++it)
        dlclose(it->handle);
}

Tvxinput_plugin_structure* TestInputPlugins::plugin(const QString& name) const
{
    for (const Loaded& p : m_plugins)
        if (p.name == name)
            return p.plugin;
    return nullptr;
}

} // namespace morvex::test
