// The input plug-ins as the engine uses them: all of them loaded at its start and released at
// its release, and each one asked for its formats by the file-type scan. Their host (plugins/)
// stands above the engine and fills these in (InstallInputPluginHost); while a hook is unset
// the engine has no input plug-ins.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace morvex {

// What the file-type scan learns from one input plug-in.
struct InputPluginFormatInfo {
    QString Extension;   // with its dot
    QString Description;
};
struct InputPluginScanInfo {
    uint32_t Version = 0;
    uint32_t PluginType = 0;
    std::vector<InputPluginFormatInfo> Formats;
};

struct EngineInputPluginHooks {
    // Loads every plug-in of FileNames (full paths) into the table of loaded plug-ins.
    std::function<void(const QStringList& FileNames)> loadAll;
    // Unloads the table, last first.
    std::function<void()> unloadAll;
    // Loads one plug-in for a moment and copies its information; false when it does not load.
    std::function<bool(const QString& FileName, InputPluginScanInfo& Info)> readFormats;
};
EngineInputPluginHooks& EngineInputPlugins();

} // namespace morvex
