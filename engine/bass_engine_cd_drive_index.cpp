// Finding the layer's drive for a CD track path's folder. On this system a track path names
// its drive by the drive's path (a device, or a registered disc image), not by a letter.
#include "engine/bass_engine.h"

#include "platform/bass/cd_drives.h"

#include <QFile>

namespace morvex {

int32_t CDDriveIndexOfPath(const QString& DrivePath)
{
    if (DrivePath.isEmpty())
        return -1;
    return bass::cd::DriveForFolder(QFile::encodeName(DrivePath).toStdString());
}

} // namespace morvex
