// The plug-in scan that builds the supported file-type table, and the file searches it shares
// with the engine's initialisation.
#pragma once

#include <QStringList>

namespace morvex {

// File names (without folder) of the audio library add-ons beside the program: "libbass*.so"
// other than the library itself and the CD library, in the directory's own order.
QStringList ListAddOnFiles();
// Full paths of the input plug-ins: "inputplugins/libvxinput_*.so" beside the program.
QStringList ListInputPluginFiles();

// Lets go of the add-ons and input plug-ins the scan kept loaded for the engine's start (which
// runs it once it has loaded its own); a library nothing else holds is unloaded.
void ReleaseScannedLibraries();

} // namespace morvex
