// What the plug-in pages list and show, free of widgets: the plug-in files found beside the
// program (input, visualisation, DSP), the loaded general plug-ins, and the name, version and
// data texts of a plug-in.
#pragma once

#include <QString>
#include <QStringList>

namespace morvex {

struct PluginInfoTexts {
    QString Name = QStringLiteral("Info not available");
    QString Version = QStringLiteral("0");
};

// "libvxinput_*.so" under "inputplugins", found recursively.
QStringList FindInputPluginPaths();
// The loaded input plug-in whose file is Path (the list comes from a folder search, the table
// from the engine's own, so their orders differ when a plug-in did not load): its description
// and version; the "not available" texts when none is loaded from that file.
PluginInfoTexts InputPluginInfoForFile(const QString& Path);

// "*.svp" and "*.SVP" under "visplugins", found recursively.
QStringList FindVisPluginPaths();
bool HasVisPluginExtension(const QString& Path);

struct VisPluginInfoTexts {
    QString Format = QStringLiteral("Info not available");
    QString Name = QStringLiteral("Info not available");
    QString Version = QStringLiteral("0");
    QStringList DataHandled{QStringLiteral("Info not available")};
};
// Reads the plug-in's name, version and required data (loading it only for the moment) and
// gives the page's texts for it.
VisPluginInfoTexts QueryVisPluginInfoTexts(const QString& Path);

// The path of the folder "None" inside "dspplugins" first, then "libvxdsp_*.so" under
// "dspplugins", found recursively.
QStringList FindDSPPluginPaths();
// What the DSP list shows for entry Index ("None" for the first).
QString DSPPluginItemText(const QStringList& Paths, int Index);

// The loaded general plug-ins' file names in table order, shortened to the part after
// "genplugins/".
QStringList GenPluginListItems();
PluginInfoTexts GenPluginInfo(int Index);

// The entry of List equal, without regard to case, to Name; -1 when none is.
int IndexOfName(const QStringList& List, const QString& Name);

} // namespace morvex
