// Finding the layer's drive for a CD track path's folder.
#include "engine/bass_engine.h"

namespace morvex {

int32_t CDDriveIndexOfPath(const QString& DrivePath)
{
    (void)DrivePath;
    return -1; // the layer does not list drive paths yet
}

} // namespace morvex
