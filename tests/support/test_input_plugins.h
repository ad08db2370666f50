// The test input plug-ins built by tests/input_plugin_fixtures (testzip: archives
// ".zip"/".vxs"; testzipskin: compressed skins ".zip"; testppm: pictures ".ppm"; testlist:
// playlists ".tpl"; testcareless: archives ".carchive"; teststream: stream formats only), or the
// plug-ins that ship with the player (playlists, archives), put into the program folder's
// "inputplugins" and loaded into the player's InputPluginTable, in the order named, while the
// object lives. A test that uses it has its temporary program folder already.
#pragma once

#include "plugins/input_plugin_host.h"

#include <QString>
#include <QStringList>

namespace morvex::test {

// The library file of a test plug-in as built: ".../libvxinput_<name>.so".
QString TestInputPluginPath(const QString& name);
// The library file of a shipped plug-in as the build put it into its program folder.
QString ShippedInputPluginPath(const QString& name);

enum class InputPluginSource { Tests, Shipped };

// Copies a plug-in library to Target (replacing it) with the rights rwxr-xr-x; false when the
// copy fails.
bool InstallPluginFile(const QString& Source, const QString& Target);

class TestInputPlugins {
public:
    explicit TestInputPlugins(const QStringList& names, InputPluginSource source = InputPluginSource::Tests);
    ~TestInputPlugins();
    TestInputPlugins(const TestInputPlugins&) = delete;
    TestInputPlugins& operator=(const TestInputPlugins&) = delete;

    // True when every plug-in named was loaded.
    bool Loaded() const { return m_loaded; }
    // The table entry of a loaded plug-in, or nullptr.
    const tMORVEX_input_PLUGIN_API_LOADED_DLL_Structure* Plugin(const QString& name) const;

private:
    bool m_loaded = false;
};

} // namespace morvex::test
