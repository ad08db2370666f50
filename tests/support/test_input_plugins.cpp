// Loading the test input plug-ins through the host; see test_input_plugins.h.
#include "tests/support/test_input_plugins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace morvex::test {

QString TestInputPluginPath(const QString& name)
{
    // The folder macro is a string literal joined to the pattern at compile time. For example,
    // "testppm" gives ".../libvxinput_testppm.so".
    return QStringLiteral(MORVEX_TEST_INPUT_PLUGIN_DIR "/libvxinput_%1.so").arg(name);
}

QString ShippedInputPluginPath(const QString& name)
{
    return QStringLiteral(MORVEX_SHIPPED_INPUT_PLUGIN_DIR "/libvxinput_%1.so").arg(name);
}

bool InstallPluginFile(const QString& Source, const QString& Target)
{
    QDir().mkpath(QFileInfo(Target).path());
    // QFile::copy does not overwrite, so an old file at Target is removed first.
    QFile::remove(Target);
    return QFile::copy(Source, Target)
           && QFile::setPermissions(Target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                | QFileDevice::ReadOther | QFileDevice::ExeOther);
}

TestInputPlugins::TestInputPlugins(const QStringList& names, InputPluginSource source)
{
    QStringList paths;
    bool installed = true;
    for (const QString& name : names) {
        // Paths are collected in the order named, which is the order they are loaded.
        paths << InputPluginFolder() + QStringLiteral("libvxinput_%1.so").arg(name);
        const QString built =
            source == InputPluginSource::Shipped ? ShippedInputPluginPath(name) : TestInputPluginPath(name);
        // The copy is made before `&& installed`, so a failed copy does not stop later plug-ins
        // from being copied.
        installed = InstallPluginFile(built, paths.last()) && installed;
    }
    LoadAllInputPlugins(paths, 0);
    // Loaded is true only when every copy succeeded and the table holds exactly as many entries as
    // names were given.
    m_loaded = installed && InputPluginTable.Count == names.size();
}

TestInputPlugins::~TestInputPlugins()
{
    UnloadAllInputPlugins();
}

const tMORVEX_input_PLUGIN_API_LOADED_DLL_Structure* TestInputPlugins::Plugin(const QString& name) const
{
    const QString file = QStringLiteral("libvxinput_%1.so").arg(name);
    for (int32_t i = 0; i < InputPluginTable.Count; ++i)
        if (InputPluginTable.Entry(i)->FileName.endsWith(u'/' + file))
            return InputPluginTable.Entry(i);
    return nullptr;
}

} // namespace morvex::test
