// Helpers of the visualisation tests (host, visuals screen, delivered plug-in): the recording test
// plug-ins that tests/visplugin builds beside the test programs. The main thread shows frames
// while the render thread runs through test::PumpUntil (private_x_server.h).
#pragma once

#include "tests/support/private_x_server.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

namespace morvex::test {

// Copies the recording test plug-in `variant` ("recording", "noinit", ...) to `target`.
inline bool CopyTestVisPlugin(const QString& variant, const QString& target)
{
    QFile::remove(target);
    return QFile::copy(QCoreApplication::applicationDirPath() + "/visplugins/vxvis_" + variant + ".svp", target);
}

} // namespace morvex::test
