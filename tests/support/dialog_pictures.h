// Pictures of dialogs for a look by hand: under Xvfb with QT_QPA_PLATFORM=xcb,
// MORVEX_SCREENSHOT_DIR names a folder that receives a dialog's picture as <name>.png.
#pragma once

#include <QString>
#include <QWidget>

namespace morvex::test {

inline void SavePictureIfAsked(QWidget& dialog, const char* name)
{
    const QString folder = qEnvironmentVariable("MORVEX_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        dialog.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

} // namespace morvex::test
