// The test input plug-ins built by tests/input_plugins (testzip: archives ".zip"/".vxs";
// testzipskin: compressed skins ".zip"; testppm: pictures ".ppm"), loaded with dlopen and
// offered to the player through the input plug-in lookup, first loaded first, while the
// object lives.
#pragma once

#include "core/input_plugin_calls.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace morvex::test {

// The library file of a test plug-in: ".../libvxinput_<name>.so".
QString TestInputPluginPath(const QString& name);

class TestInputPlugins {
public:
    explicit TestInputPlugins(const QStringList& names);
    ~TestInputPlugins();
    TestInputPlugins(const TestInputPlugins&) = delete;
    TestInputPlugins& operator=(const TestInputPlugins&) = delete;

    // True when every plug-in named was loaded.
    bool loaded() const { return m_loaded; }
    // The structure of a loaded plug-in, or nullptr.
    Tvxinput_plugin_structure* plugin(const QString& name) const;

private:
    struct Loaded {
        QString name;
        void* handle;
        Tvxinput_plugin_structure* plugin;
    };
    std::vector<Loaded> m_plugins;
    bool m_loaded = true;
    InputPluginLookup m_previous;
};

} // namespace morvex::test
