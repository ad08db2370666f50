// The input plug-ins as the engine uses them: all of them loaded at its start and released at
// its release, and each one asked for its formats by the file-type scan, through
// EngineInputPlugins() (engine_hooks.h). Their host (plugins/) stands above the engine and fills
// those hooks in (InstallInputPluginHost); while a hook is unset the engine has no input
// plug-ins.
#pragma once

#include "engine/engine_hooks.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace morvex {

// What the file-type scan learns from one input plug-in.
struct InputPluginFormatInfo {
    QString Extension; // with its dot
    QString Description;
};
struct InputPluginScanInfo {
    uint32_t Version = 0;
    uint32_t PluginType = 0;
    std::vector<InputPluginFormatInfo> Formats;
};

} // namespace morvex
