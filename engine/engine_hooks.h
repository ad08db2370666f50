// What the engine asks of the folders above it: the recording settings window, the preferences
// page that shows the encoder list, and the input plug-ins (their formats in
// engine_input_plugins.h). The program fills them (program/hooks.cpp), the encoder page while it
// lives and the plug-in host when the modules start (InstallInputPluginHost); an unset hook is
// skipped.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace morvex {

struct InputPluginScanInfo;

struct EngineHookSet {
    // Shows the recording settings window.
    std::function<void()> ShowRecordingDialog;
    // Runs after the encoder list was replaced (the preferences page shows it again).
    std::function<void()> EncoderListReplaced;
};
inline EngineHookSet EngineHooks;

// The input plug-ins, through their host.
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
