// The seam between the BASS engine's plug-in scan and the input plug-in host: plain function
// pointers that the host installs; an unset pointer means "nothing to do" (the scan then finds no
// input plug-ins).
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace morvex {

// What the plug-in scan learns from one input plug-in.
struct InputPluginFormatInfo {
    QString Extension;   // with its dot
    QString Description;
};
struct InputPluginScanInfo {
    uint32_t Version = 0;
    uint32_t PluginType = 0; // 0 stream, 1 playlist, 2 archive, 3 image, 4 skin archive
    std::vector<InputPluginFormatInfo> Formats;
};

struct InputPluginHostHooks {
    // Loads the plug-in file for a moment, reads its information record and unloads it again.
    // False when it does not load.
    bool (*ReadFormats)(const QString& FileName, InputPluginScanInfo& Info) = nullptr;
    // Empties the table of loaded input plug-ins (without unloading; start of initialisation).
    void (*ResetTable)() = nullptr;
    // Loads the plug-in into the table of loaded input plug-ins; False when it fails.
    bool (*LoadIntoTable)(const QString& FileName) = nullptr;
    // Unloads the table's plug-ins from the last to the first.
    void (*UnloadTable)() = nullptr;
};
inline InputPluginHostHooks InputPluginHost;

} // namespace morvex
