// Where a conversion or a recording writes: the output base from the source name and the
// output folder, with every name that comes from tags or CD titles made a single safe file-name
// component (so no output lands outside its folder), and a free name when the file exists.
#pragma once

#include <QString>

namespace morvex {

// "/" and NUL become "_"; "." and ".." (and an empty name) are refused with an empty result.
QString SafeFileNameComponent(const QString& Name);

// The path without the extension of its last component (from the component's last dot).
QString PathWithoutExtension(const QString& Path);

struct ConversionOutput {
    bool Ok = false;
    QString Base;           // folder and name, without extension
    QString FolderToCreate; // empty when the output goes into an existing folder
};

// With UseDestFolder the output goes into DestFolder: named after the file name of SourceName,
// or, with KeepSourceFolders (SourceName made from tags, its folders split by "\"), into the
// sub-folders SourceName names, each a safe component. Without UseDestFolder the output goes
// beside the source.
ConversionOutput ConversionOutputBase(const QString& SourceName, const QString& DestFolder, bool UseDestFolder,
                                      bool KeepSourceFolders);

// Base + Extension when no such file exists, else Base + " (1)" + Extension, " (2)" ... so an
// existing file is never overwritten.
QString UnusedOutputFile(const QString& Base, const QString& Extension);

} // namespace morvex
